#pragma once
// TutorialStepServer: the tutorial step of "get_tutorial_step_of_user" ({"tutorial_step": n}).
#include <boost/describe/class.hpp>

struct TutorialStepServer {  // general serializer
  int tutorial_step = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStepServer, (), (tutorial_step))
