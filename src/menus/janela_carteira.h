#pragma once
// The portfolio window the Portfolio menu opens (F2, "Acompanhar Carteira",
// the bar's "cart"), built by the portfolio folder above the menus. Until
// a folder registers it the command answers that the feature is not there
// yet.
namespace qv {

class JanelaCarteiraMenus {
 public:
  static constexpr const char* kNomeServico = "janela da carteira";
  virtual ~JanelaCarteiraMenus() = default;
  // Shows the window modeless (brought forward when already open).
  virtual void Abre() = 0;
};

}  // namespace qv
