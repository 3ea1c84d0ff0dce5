// Boost.JSON compiled into the target, so that the parser runs instrumented as well.
#include <boost/json/src.hpp>
