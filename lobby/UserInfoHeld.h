#pragma once
// Whether the game-data holder keeps a user info the server sent. Before one has been read
// (first start with the server down) the holder's name is empty and its tokens read 0; the
// lobby then leaves the name and token labels as they are rather than show those as the
// player's.

namespace lobby {

// Only a user-info reply that was read stores the account id, so a held id means one came.
bool UserInfoHeld();

}  // namespace lobby
