#pragma once

#include <string_view>

namespace lumenfort::saves {

// A new guest signs in and declines the real-name check for now.
inline constexpr std::string_view kGuestSignIn = R"(wait-for "Guest Button"
tap "Guest Button"
wait-for "Notification"
tap "Notification/Buttons/Cancel Button"
)";

// A new player's first start, from the start button to the last page of the opening story: consent is
// given and the story read. The server list comes next.
inline constexpr std::string_view kConsentAndStory = R"(tap "Loading Initial Canvas 2/Button"
wait-for "GDPR Panel"
wait 1
tap "Check Box"
tap "OK Button"
wait-for "Next Button"
wait 1
tap "Next Button"
wait 0.5
tap "Next Button"
wait 0.5
tap "Next Button"
)";

// What a returning player does to reach the home screen from a prepared save: the signed-in guest is
// shown, start is pressed, the menu signs in and settles, and the welcome that follows a login (the
// title's news, the daily reward, a promotion, a hall of fame) is closed from the top down. A scripted run on
// a prepared save plays these lines before its own, so that its script starts on the home screen.
inline constexpr std::string_view kReachHome = R"(wait-for "Loading Initial Canvas 2/Button"
wait 1
tap "Loading Initial Canvas 2/Button"
wait-for "Dungeon Button"
wait 3
tap-if "Notice Enter Button"
wait 0.3
tap-if "Daily Reward Popup/Close Button"
wait 0.5
tap-if "Hall Of Fame Popup/Close Button"
tap-if "Hall Of Fame 2 Popup/Close Button"
wait 0.5
tap-if "Promotion Popup/Close Button"
tap-if "Pickup Promotion Popup/Close Button"
wait 0.5
)";

}  // namespace lumenfort::saves
