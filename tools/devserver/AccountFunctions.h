#pragma once
// The dev server's account functions, answered from its own account store so that a
// registration, a guest upgrade, a password change or reset and an e-mail verification
// change what the next sign-in and the next "get_user_info" see. Each answers the game's
// status envelope {"message": [lines], "status": bool}: a rule the request breaks is an
// envelope with status false and the reason, never an HTTP refusal. The e-mailed codes are
// kept in the state's MailCodes (no mail is sent).
namespace devserver {

struct ServerState;

// Installs the handlers into state.functions; they keep a pointer to state, which owns them.
void RegisterAccountFunctions(ServerState& state);

}  // namespace devserver
