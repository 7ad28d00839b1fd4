#pragma once
// The mouse tools and drawn objects of the chart windows of this process.
// The objects of a window are its four record lists (ListasObjetos in the
// window's state); each paint first takes the symbol's lists as stored, so
// a window shows what another window on the same symbol drew, and then
// paints them on the price pane and lays their handles out. The price
// pane's pointer events go to the window's PonteiroQt. The paint of the
// objects is the step of the drawing part (parte_desenhos.h).
#include "chart/janela/ferramentas_grafico.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/lista_objetos.h"
#include "drawing/objetos_janelas.h"
#include "drawing/servico_menu_desenhar.h"
#include "platform/registro.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace qv {

struct ContextoPintura;
class PonteiroQt;

class DesenhosDaJanela : public FerramentasDoGrafico, public ObjetosDasJanelas {
 public:
  // The price pane's right-button pop-up lives in a folder above this one:
  // it is taken from the program's registry when a window's pointer is made.
  explicit DesenhosDaJanela(const Registro& registro);
  ~DesenhosDaJanela() override;
  void ApagaObjetos(int janela) override;
  void ApagaObjetosTicker(int janela) override;
  void EscondeCursor(int janela) override;
  void LeituraBarra(int janela) override;
  void MostraCabecalho(int janela, const std::string& linha) override;
  void DesarmaFerramentas(int janela) override;
  void P_MouseDown(ComandosGrafico& j, int botao, double x, double y) override;
  void P_MouseMove(ComandosGrafico& j, double x, double y) override;
  void P_MouseUp(ComandosGrafico& j, int botao, double x, double y) override;
  // The window's pointer is made here, over the objects it hands.
  void LigaPonteiro(ComandosGrafico& j, ListasObjetos& objetos) override;
  ListasObjetos* De(const ComandosGrafico& j) const override;
  // A tool armed or disarmed (menu, pop-up, Esc): the pane's pointer,
  // guides and icons follow the marks.
  void MarcarRetas(int janela) override;
  // The paint's drawn objects: on the price pane, and on auxiliary pane `slot`.
  void DesenhaObjetos(ContextoPintura& c);
  void DesenhaObjetosOsc(ContextoPintura& c, int slot);

  // The pointer of a window, made when the window handed its objects
  // (LigaPonteiro); null for a window, or a window number, that has none.
  PonteiroQt* Procura(const ComandosGrafico& j) const;
  PonteiroQt& Da(const ComandosGrafico& j) { return *Procura(j); }
  PonteiroQt* DaJanela(int janela);

 private:
  const Registro& registro_;
  std::map<const ComandosGrafico*, PonteiroQt*> ponteiros_;  // owned by their windows
  std::set<std::string> relatados_;  // unreadable records already reported
};

}  // namespace qv
