#pragma once
// The menus' features the market windows bring (the about box, the broker
// ranking and the books, the staff's analysis cycle in the index panel, the
// analysis upload),
// over the ones registered before them, which keep every other
// feature.
#include "menus/recursos_menus.h"

namespace qv {

class RecursosMercado : public RecursosMenus {
 public:
  explicit RecursosMercado(RecursosMenus& anteriores) : a_(anteriores) {}
  bool PainelOrdensCarregado() override { return a_.PainelOrdensCarregado(); }
  BotoesPainelOrdens BotoesPainel() override { return a_.BotoesPainel(); }
  void AbrePainelOrdens() override { a_.AbrePainelOrdens(); }
  void ExecutaPainelOrdens(BotaoPainel botao, double preco) override { a_.ExecutaPainelOrdens(botao, preco); }
  void AbreJanelaMercado(int indice, const std::string& simbolo) override;
  void MostraSobre() override;
  void AbreAnalise(const std::string& arquivo, const std::string& nome, bool lembra) override {
    a_.AbreAnalise(arquivo, nome, lembra);
  }
  void IniciaCicloAnalise() override;
  void AbreCarteira() override { a_.AbreCarteira(); }
  void AbreBlackScholes() override { a_.AbreBlackScholes(); }
  void EnviaAnaliseGrafica() override;

 private:
  RecursosMenus& a_;
};

}  // namespace qv
