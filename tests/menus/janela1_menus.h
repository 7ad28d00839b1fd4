#pragma once
// Chart window 1 for the menus' tests, in the program folder the test made
// (a PastaTemporaria it holds): the commands show their boxes over it, in
// the dialogs the test gives (the window is built with them).
#include "carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "historico_teste.h"
#include "servicos_falsos.h"
#include "support/janela_do_registro.h"

namespace qv::teste {

class Janela1DosMenus {
 public:
  explicit Janela1DosMenus(Dialogos& dialogos) : servicos_(dialogos) {
    SessaoAtual().ModoTeste = "Teste";
    amb_.GravaDias("IBOV", GeraHistorico(7, 100));
    servicos_.Completo().Servico<GraficosDoProcesso>().Cria(1);
  }
  ~Janela1DosMenus() {
    delete JanelaDoRegistro(servicos_, 1);
    SessaoAtual() = Sessao{};
  }
  // The registry the window was built with: the commands connect over it.
  const Registro& Servicos() const { return servicos_; }
  Janela1DosMenus(const Janela1DosMenus&) = delete;
  Janela1DosMenus& operator=(const Janela1DosMenus&) = delete;

 private:
  AmbienteCarga amb_;
  ServicosMinimos servicos_;
};

}  // namespace qv::teste
