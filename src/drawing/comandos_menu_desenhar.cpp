#include "drawing/comandos_menu_desenhar.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "common/sessao.h"
#include "drawing/comandos_desenho.h"
#include "drawing/comandos_janela_desenho.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/itens_menu.h"

namespace qv {

namespace {

// Runs a drawing command on chart window 1 over its lists as stored now.
template <typename Comando>
void NaJanela1(const Registro& r, Comando comando) {
  if (auto* g = r.Servico<GraficosDoProcesso>().Janela(1)) ComandoNaJanela(*g, comando);
}

// The tool state of this process's chart window (its window number).
FerramentaAtiva& FerramentaDoProcesso() { return FerramentasDaJanela(SessaoAtual().NumJanela); }

// The marks an item of the Draw menu shows.
const bool* MarcaDesenhar(int i, const MarcasDesenho& marcas) {
  const FerramentaAtiva& f = FerramentaDoProcesso();
  switch (i) {
    case 0: return &marcas.mnuResumo;
    case 6: return &f.texto;
    case 7: return &f.linhaTendencia;
    case 8: return &f.linhaHorizontal;
    case 12: return &f.linhasMagneticas;
    case 13: return &f.linhasInfinitas;
    case 14: return &f.linhasInfinitasOsc;
    case 15: return &f.moverObjetosInteiros;
  }
  return nullptr;
}

const bool* MarcaFibo(int k, const MarcasDesenho& marcas) {
  const FerramentaAtiva& f = FerramentaDoProcesso();
  switch (k) {
    case 0: return &f.tracarFibo;
    case 2: return &f.espelhoCima;
    case 3: return &f.espelhoBaixo;
    case 11: return &marcas.percentuaisExtras;
  }
  return nullptr;
}

// Told in the boxes of chart window 1, as the menus tell theirs.
void Indisponivel(const Registro& r) {
  if (auto* j = r.Servico<GraficosDoProcesso>().Janela(1)) AvisaIndisponivel(j->Servicos().Servico<Dialogos>());
}

}  // namespace

void MostraMarcasDesenhar(ItensMenu& itens, const MarcasDesenho& marcas) {
  itens.DefineMarcado("mnuMVFibo", kSemIndice, marcas.mnuMVFibo);
  itens.DefineMarcado("mnuProlongDir", kSemIndice, marcas.mnuProlongDir);
  for (int i = 0; i < 19; ++i)
    if (const bool* m = MarcaDesenhar(i, marcas)) itens.DefineMarcado("mnuDesenhar", i, *m);
  for (int k = 0; k < 14; ++k)
    if (const bool* m = MarcaFibo(k, marcas)) itens.DefineMarcado("mnuTracarFibo", k, *m);
}

void RegistraComandosDesenhar(Registro& r) {
  MarcasDesenho& marcas = r.Servico<MarcasDesenho>();
  RegistraComando(r, std::string(kComandoLeOpcoesDesenho), [&marcas](int) {
    const int janela = SessaoAtual().NumJanela;
    LeOpcoesDesenho(marcas, FerramentasDaJanela(janela), janela);
  });
  RegistraComando(r, std::string(kComandoMostraMarcasDesenhar),
                  [&r, &marcas](int) { MostraMarcasDesenhar(r.Servico<ItensMenu>(), marcas); });
  RegistraComando(r, "mnuDesenhar_Click", [&r, &marcas](int i) {
    // The broker ranking, times and trades and the full book; the background
    // colours are not in the program yet.
    if (i >= 1 && i <= 3 && ExecutaComando(r, kComandoJanelaMercadoOnLine, i - 1)) return;
    if (i >= 1 && i <= 4) return Indisponivel(r);
    NaJanela1(r, [i](JanelaDesenho& j) { mnuDesenhar_Click(j, i); });
    MostraMarcasDesenhar(r.Servico<ItensMenu>(), marcas);
  });
  RegistraComando(r, "mnuTracarFibo", [&r, &marcas](int k) {
    if (k == 13) {  // the Fibonacci colour dialog, as the colour settings' item 1 opens it
      ComandoRegistrado* cores = ComandoDe(r, kComandoCoresFibo);
      if (!cores) return Indisponivel(r);
      if (auto* j = r.Servico<GraficosDoProcesso>().Janela(1)) {
        j->DesligaCursor();
        cores->Executa(kSemIndice, {});
      }
      return;
    }
    NaJanela1(r, [k](JanelaDesenho& j) { mnuTracarFibo_Click(j, k); });
    MostraMarcasDesenhar(r.Servico<ItensMenu>(), marcas);
  });
  // The Maintenance menu's switches of the drawings repaint chart window 1.
  RegistraComando(r, "mnuMVFibo", [&r, &marcas](int) {
    NaJanela1(r, [](JanelaDesenho& j) { mnuMVFibo_Click(j); });
    MostraMarcasDesenhar(r.Servico<ItensMenu>(), marcas);
  });
  RegistraComando(r, "mnuProlongDir", [&r, &marcas](int) {
    NaJanela1(r, [](JanelaDesenho& j) { mnuProlongDir_Click(j); });
    MostraMarcasDesenhar(r.Servico<ItensMenu>(), marcas);
  });
}

}  // namespace qv
