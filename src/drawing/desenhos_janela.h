#pragma once
// The mouse tools and drawn objects of the chart windows of this process.
// The objects of a window are its four record lists (ListasObjetos in the
// window's state); each paint first takes the symbol's lists as stored, so
// a window shows what another window on the same symbol drew, and then
// paints them on the price pane.
#include "chart/servicos_janela.h"
#include "drawing/lista_objetos.h"

#include <map>
#include <set>
#include <string>

namespace qv {

class DesenhosDaJanela : public ServicoDesenhosJanela {
 public:
  void ApagaObjetos(int janela) override;
  void ApagaObjetosTicker(int janela) override;
  void EscondeCursor(int janela) override;
  void LeituraBarra(int janela) override;
  void DesarmaFerramentas(int janela) override;
  void DesenhaObjetos(ContextoPintura& c) override;
  void DesenhaObjetosOsc(ContextoPintura& c, int slot) override;

 private:
  std::set<std::string> relatados_;  // unreadable records already reported
};

}  // namespace qv
