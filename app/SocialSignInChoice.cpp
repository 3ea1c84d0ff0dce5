#include "app/SocialSignInChoice.h"

#include "platform/services/AppleSignIn.h"
#include "platform/services/PlayGamesPlatform.h"

namespace app {

// The match is exact and case-sensitive: "Success" or an empty text gives nullopt, and the caller
// picks the fallback.
std::optional<SocialAnswer> ParseSocialAnswer(std::string_view text) {
  if (text == "success") return SocialAnswer::Success;
  if (text == "cancel") return SocialAnswer::Cancel;
  if (text == "fail") return SocialAnswer::Failure;
  return std::nullopt;
}

void ChooseSocialSignIn(SocialAnswer answer, const std::optional<std::string>& player) {
  services::PlayGamesPlatform& playGames = services::PlayGamesPlatform::Current();
  services::AppleSignIn& apple = services::AppleSignIn::Current();
  switch (answer) {
    case SocialAnswer::Success:
      playGames.AnswerWith(services::PlayGamesPlatform::Answer::Success);
      apple.AnswerWith(services::AppleSignIn::Answer::Success);
      break;
    case SocialAnswer::Cancel:
      playGames.AnswerWith(services::PlayGamesPlatform::Answer::Cancel);
      apple.AnswerWith(services::AppleSignIn::Answer::Cancel);
      break;
    case SocialAnswer::Failure:
      playGames.AnswerWith(services::PlayGamesPlatform::Answer::Failure);
      apple.AnswerWith(services::AppleSignIn::Answer::Failure);
      break;
  }
  // The player is set whatever the answer is. Play Games takes it as its first argument, Apple as
  // its third.
  if (player) {
    playGames.SignInAs(*player, "PlayGamesPlayer");
    apple.SignInAs("apple-dev-user", "apple.player@example.com", *player);
  }
}

}  // namespace app
