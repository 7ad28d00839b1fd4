#pragma once
// Opening a web page: in the user's browser when the preference
// Quorvex\Pref\NotNavWeb3 is not empty, otherwise in a new internal browser
// window.
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Opens the address (caption for an internal window). An internal open takes
// the next of 10000 window indices of this process, never reused even after a
// window closes; once they are spent, internal opens do nothing while the
// user's browser keeps working.
void AbreNavegador(std::string_view titulo, std::string_view url);

// The internal browser window lives with the market windows, above this
// library: the program installs what opens one (a new window each call).
// Until something is installed an internal open does nothing but take its
// index.
using AberturaNavegador = std::function<void(const std::string& titulo, const std::string& url)>;
void DefineNavegadorInterno(AberturaNavegador abre);

// Internal browser windows opened by this process so far (the next index).
int ContaNavegador();

}  // namespace qv
