#pragma once
// Pages, folders and documents the menus open with the desktop's handler
// (xdg-open). The handler runs on its own; when it is missing, cannot start
// or ends in failure (no browser, no file manager) the user is told, instead
// of the command doing nothing.
#include <string>
#include <string_view>

namespace qv {

// `oQue` names the target in the message: "a página", "a pasta".
void AbreNoDesktop(const std::string& alvo, std::string_view oQue);

// The message of a target that could not be opened.
std::string TextoNaoAbriu(std::string_view alvo, std::string_view oQue);

}  // namespace qv
