#pragma once
// What the Play Games and Sign in with Apple stand-ins answer in this run, as the command line
// chose (--social-answer, --social-player): a signed-in player, a cancelled dialog or a
// failure, and the player id (Play Games) and identity token (Apple) a success carries.
#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class SocialAnswer { Success, Cancel, Failure };

// "success", "cancel" or "fail"; none for anything else.
std::optional<SocialAnswer> ParseSocialAnswer(std::string_view text);

// Sets both stand-ins of the current engine. Without a player the stand-ins keep their own.
void ChooseSocialSignIn(SocialAnswer answer, const std::optional<std::string>& player);

}  // namespace app
