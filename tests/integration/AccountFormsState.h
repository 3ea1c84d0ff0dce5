#pragma once
// The account forms a player sees, as MainRoadState's screen text: which content of the
// sign-in panel is up (the form, the registration, or a step of the password reset) and,
// once the settings popup is made, which of its account panels is open and whether the
// account deletion's confirmation is up. Each shown form's
// inputs are written as the screen shows them, so a masked password or code reads as '*'s.
#include <functional>
#include <string>

namespace main_road {

void DescribeAccountForms(const std::function<void(const std::string&)>& line);

}  // namespace main_road
