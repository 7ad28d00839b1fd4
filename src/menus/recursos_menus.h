#pragma once
// What the commands of the Indicators, Help, chart-analysis, order-book and
// click-order menus need of subsystems built after the menus: the manual
// order panel and the market windows (order book, ranking, about box, index
// window), the analysis layouts and comments of chart window 1. The menus
// register RecursosPendentes, which tells the user plainly that the feature
// is not there yet, until those subsystems register their own; the commands
// receive the one registered when they are connected.
#include <string>

#include "platform/registro.h"

namespace qv {

// The buttons of the manual order panel a click order runs.
enum class BotaoPainel { Compra, ZeraCompra, CancelaStartCompra, Venda, ZeraVenda, CancelaStartVenda };

// Which buttons of the manual order panel show now: what the click orders
// offer follows them (a start order armed, a position to zero).
struct BotoesPainelOrdens {
  bool cmdCancelarC = false, cmdCP = true, cmdZCompra = false;
  bool cmdCancelarV = false, cmdVD = true, cmdZVenda = false;
};

// The manual order panel itself, registered by the trading folder as
// extension kPainelOrdens; while none is, its commands say the feature is
// not there yet.
inline constexpr const char* kPainelOrdens = "frmZove";
class PainelOrdensMenus {
 public:
  virtual ~PainelOrdensMenus() = default;
  virtual bool Carregado() = 0;
  virtual BotoesPainelOrdens Botoes() = 0;
  virtual void Abre() = 0;
  virtual void Executa(BotaoPainel botao, double preco) = 0;
};

class RecursosMenus {
 public:
  static constexpr const char* kNomeServico = "recursos dos menus";
  virtual ~RecursosMenus() = default;
  // The manual order panel (frmZove): whether it is loaded, open it over
  // chart window 1, and run one of its buttons with the price put in its
  // price box (rounded there to the contract's tick).
  virtual bool PainelOrdensCarregado() = 0;
  virtual BotoesPainelOrdens BotoesPainel() = 0;  // while it is loaded
  virtual void AbrePainelOrdens() = 0;
  virtual void ExecutaPainelOrdens(BotaoPainel botao, double preco) = 0;
  // Opens a downloaded analysis layout in chart window 1 (`lembra` false:
  // not remembered as the window's last layout) and shows the published
  // comment of the name.
  virtual void AbreAnalise(const std::string& arquivo, const std::string& nome, bool lembra) = 0;
  // The Portfolio menu's portfolio window (frmCarteira, shown modeless).
  virtual void AbreCarteira() = 0;
};

// Tells the user "Recurso ainda não disponível." for every feature.
class RecursosPendentes : public RecursosMenus {
 public:
  // `servicos`: where the manual order panel is looked for (null: none).
  explicit RecursosPendentes(const Registro* servicos = nullptr) : servicos_(servicos) {}
  bool PainelOrdensCarregado() override;
  BotoesPainelOrdens BotoesPainel() override;
  void AbrePainelOrdens() override;
  void ExecutaPainelOrdens(BotaoPainel botao, double preco) override;
  void AbreAnalise(const std::string& arquivo, const std::string& nome, bool lembra) override;
  void AbreCarteira() override;

 private:
  PainelOrdensMenus* Painel() const;
  const Registro* servicos_;
};

// The message of a feature that is not built yet.
void AvisaRecursoIndisponivel();

}  // namespace qv
