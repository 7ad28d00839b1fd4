#pragma once
// Opening a web page: in the user's browser when the preference
// Quorvex\Pref\NotNavWeb3 is not empty, otherwise in a new internal browser
// window.
#include <string>
#include <string_view>

namespace qv {

// The internal browser window lives with the market windows, above this
// library, which implement this and register it; the windows that open web
// pages receive it when they are built.
class NavegadorInterno {
 public:
  static constexpr const char* kNomeServico = "navegador interno";
  virtual ~NavegadorInterno() = default;
  virtual void Abre(const std::string& titulo, const std::string& url) = 0;  // a new window each call
};

// Opens the address (caption for an internal window) in `navegador`, or in
// the user's browser by preference. An internal open takes the next of 10000
// window indices of this process, never reused even after a window closes;
// once they are spent, internal opens do nothing while the user's browser
// keeps working.
void AbreNavegador(NavegadorInterno& navegador, std::string_view titulo, std::string_view url);

// Internal browser windows opened by this process so far (the next index).
int ContaNavegador();

}  // namespace qv
