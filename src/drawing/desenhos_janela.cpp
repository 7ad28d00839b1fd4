#include "drawing/desenhos_janela.h"

#include "chart/janela/comandos_grafico.h"
#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "drawing/alcas_objetos.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_txto.h"
#include "drawing/marcas_desenho.h"
#include "drawing/parte_desenhos.h"
#include "drawing/pintura_objetos.h"
#include "drawing/pintura_objetos_osc.h"
#include "platform/canvas.h"
#include "drawing/ponteiro_qt.h"

#include <iostream>

namespace qv {

DesenhosDaJanela::DesenhosDaJanela(const Registro& registro) : registro_(registro) {}
DesenhosDaJanela::~DesenhosDaJanela() = default;

void DesenhosDaJanela::LigaPonteiro(ComandosGrafico& j, ListasObjetos& objetos) {
  if (Procura(j)) return;
  // A child of the window: it goes with it.
  auto* p = new PonteiroQt(j, objetos, registro_.Servico<ServicoMenuDesenhar>(), registro_.Servico<EstiloTexto>());
  ponteiros_[&j] = p;
  // The window deletes its children before it says it is gone.
  QObject::connect(p, &QObject::destroyed, [this, jj = &j] { ponteiros_.erase(jj); });
}

PonteiroQt* DesenhosDaJanela::Procura(const ComandosGrafico& j) const {
  auto it = ponteiros_.find(&j);
  return it == ponteiros_.end() ? nullptr : it->second;
}

ListasObjetos* DesenhosDaJanela::De(const ComandosGrafico& j) const {
  PonteiroQt* p = Procura(j);
  return p ? &p->Objetos() : nullptr;
}

PonteiroQt* DesenhosDaJanela::DaJanela(int janela) {
  for (auto& [j, p] : ponteiros_)
    if (j->Valores().janela == janela) return p;
  return nullptr;
}

// Deleting the objects of a window that opens another symbol touches
// memory only: the window's loader reads the new symbol's lists right after.
void DesenhosDaJanela::ApagaObjetos(int janela) {
  FerramentaAtiva& f = FerramentasDaJanela(janela);
  f.Reta = false;
  f.Reto.clear();
  f.alcas.clear();
  f.espelhoCima = f.espelhoBaixo = false;
  f.IndReta = f.IndFibo = f.IndTexto = 0;
}
void DesenhosDaJanela::ApagaObjetosTicker(int janela) { ApagaObjetos(janela); }

void DesenhosDaJanela::EscondeCursor(int janela) {
  if (PonteiroQt* p = DaJanela(janela)) p->EscondeCursor();
}

void DesenhosDaJanela::LeituraBarra(int janela) {
  if (PonteiroQt* p = DaJanela(janela)) p->MostraLeituraUltimaBarra();
}

void DesenhosDaJanela::MostraCabecalho(int janela, const std::string& linha) {
  if (PonteiroQt* p = DaJanela(janela)) p->MostraCabecalho(linha);
}

void DesenhosDaJanela::DesarmaFerramentas(int janela) {
  if (PonteiroQt* p = DaJanela(janela)) {
    p->Ponteiro().Esc();
    p->Mostra();
  } else {
    DesarmaTudo(FerramentasDaJanela(janela));
  }
}

void DesenhosDaJanela::DesenhaObjetos(ContextoPintura& c) {
  ListasObjetos& l = c.j.grafico.objetos;
  if (!c.j.grafico.tagTicker.empty()) l = ArmazemObjetos::Le(c.j.grafico.tagTicker);
  const MarcasDesenho& marcas = registro_.Servico<MarcasDesenho>();
  for (const std::string& ruim : PintaObjetosPreco(c, l, marcas)) {
    if (relatados_.insert(ruim).second)
      std::cerr << "borvel: objeto desenhado ilegível, ignorado: " << ruim << '\n';
  }
  // The automatic analysis' layer, over the user's drawings, while the
  // analysis is on; it has no handles: the user cannot drag what the next
  // paint rebuilds.
  if (c.j.menus.mnuEstudos[0]) PintaObjetosPreco(c, c.j.grafico.objetosAnalise, marcas);
  const int janela = c.j.grafico.valores.janela;
  FerramentaAtiva& f = FerramentasDaJanela(janela);
  f.alcas = AlcasDosObjetos(c, l);
  if (f.Paralela) ExtensaoParalela(c, l, f);
  if (PonteiroQt* p = DaJanela(janela)) {
    p->Ponteiro().DepoisDaPintura();
    p->Mostra();
  }
}

void DesenhosDaJanela::DesenhaObjetosOsc(ContextoPintura& c, int slot) {
  if (slot < 0 || slot > 2) return;
  Canvas* P2 = c.j.P2[static_cast<size_t>(slot)];
  if (!P2) return;  // the pane has no surface
  // The pane's scale as its study frame sets it, and the value range its
  // oscillator published in this paint (0 to 100 before any).
  P2->DefineEscalaCantos(-1, 110, c.j.xMax + 100, -c.j.yMax);
  const EscalaPainelOsc& e = c.j.escalaP2[static_cast<size_t>(slot)];
  for (const std::string& ruim :
       PintaObjetosPainel(c, *P2, slot, e.MaxP2, e.MinP2, c.j.grafico.objetos, registro_.Servico<MarcasDesenho>())) {
    if (relatados_.insert(ruim).second)
      std::cerr << "borvel: objeto desenhado ilegível, ignorado: " << ruim << '\n';
  }
}

void ParteDesenhos::Executa(ContextoPintura& c) const {
  pintura::Protegido([&] { desenhos_.DesenhaObjetos(c); });
  for (int k = 0; k <= 2; ++k) pintura::Protegido([&] { desenhos_.DesenhaObjetosOsc(c, k); });
}

void DesenhosDaJanela::MarcarRetas(int janela) {
  if (PonteiroQt* p = DaJanela(janela)) {
    FerramentaAtiva& f = FerramentasDaJanela(janela);
    // A guide stays only while its tool still waits for a second press.
    if (!(f.Reta && (f.linhaTendencia || f.tracarFibo)) && !f.Paralela) p->Ponteiro().EscondeGuias();
    p->Mostra();
  }
}

void DesenhosDaJanela::P_MouseDown(ComandosGrafico& j, int botao, double x, double y) {
  PonteiroQt* p = Procura(j);
  if (!p) return;
  p->Ponteiro().MouseDown(botao, x, y);
  p->Mostra();
}

void DesenhosDaJanela::P_MouseMove(ComandosGrafico& j, double x, double y) {
  PonteiroQt* p = Procura(j);
  if (!p) return;
  p->Ponteiro().MouseMove(x, y);
  p->Mostra();
}

void DesenhosDaJanela::P_MouseUp(ComandosGrafico& j, int botao, double x, double y) {
  PonteiroQt* p = Procura(j);
  if (!p) return;
  p->Ponteiro().MouseUp(botao, x, y);
  p->Mostra();
}

}  // namespace qv
