#include "studies/passo_compostos.h"

#include "chart/janela/parte_janela.h"
#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudo_do_painel.h"
#include "studies/paineis_auxiliares.h"
#include "platform/registro.h"
#include "studies/auto_gaps.h"
#include "studies/composto_contratos.h"
#include "studies/compostos_quadro.h"
#include "studies/menus_compostos.h"
#include "studies/titulo_painel_estudo.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace qv {

namespace {

bool TemEstudo(std::string_view texto, std::string_view legenda) {
  return !legenda.empty() && texto.find(std::string(legenda) + "{") != std::string_view::npos;
}

template <class I>
const I* Procura(const EstadoSinaisGrafico& e, std::string_view id) {
  return e.extensoes ? e.extensoes->Extensao<I>(id) : nullptr;
}

// Paints a composite study, when its folder registered one.
void Pinta(const EstudoNomeadoDoPainel* estudo, ContextoPintura& c, const std::string& legenda, int slot) {
  if (estudo) pintura::Protegido([&] { estudo->Pinta(c, c.W, legenda, slot); });
}

}  // namespace

void PassoCompostos(ContextoPintura& c) {
  EstadoSinaisGrafico semEstado;
  EstadoSinaisGrafico& e = c.j.sinaisGrafico ? *c.j.sinaisGrafico : semEstado;
  const auto* superIndex = Procura<EstudoNomeadoDoPainel>(e, kSuperIndex);
  const auto* sinalContratos = Procura<EstudoNomeadoDoPainel>(e, kSinalContratos);
  MenusPintura& m = c.j.menus;
  const double W = c.W;
  // The items' marks live in the window, their captions in the menus' table.
  const auto& ss = LegendasSS();
  const auto& fut = LegendasSSFut();
  const size_t nSS = std::min(m.mnuSS.size(), ss.size());
  const size_t nFut = std::min(m.mnuSSFut.size(), fut.size());

  for (ItemMenu& item : m.mnuSS) item.marcado = false, item.tag.clear();
  for (ItemMenu& item : m.mnuSSFut) item.marcado = false, item.tag.clear();

  for (int k = 0; k <= 3; ++k) {
    const std::string texto = TextoPainel(c, k);
    if (k < 3) {
      if (!c.j.controles.p2Mostrado[static_cast<size_t>(k)] || texto.rfind(". ", 0) != 0) continue;
      for (size_t j = 0; j < nSS; ++j)
        if (TemEstudo(texto, ss[j])) {
          Pinta(superIndex, c, std::string(ss[j]), k);
          MarcaNoPainel(m.mnuSS[j], k);
        }
      for (size_t j = 1; j < nFut; ++j)
        if (TemEstudo(texto, fut[j])) {
          MarcaNoPainel(m.mnuSSFut[j], k);
          Pinta(sinalContratos, c, std::string(fut[j]), k);
        }
    } else if (nFut > 0 && TemEstudo(texto, fut[0])) {
      Pinta(superIndex, c, std::string(fut[0]), 3);
      MarcaNoPainel(m.mnuSSFut[0], 3);
    }
  }

  if (m.mnuEstudos[6])
    if (const auto* gaps = Procura<EstudoDoPreco>(e, kGaps)) pintura::Protegido([&] { gaps->Pinta(c, W); });

  const RegistroSinais* registro = RegistroDaJanela(c);
  if (EstrategiaAplicada(c) && registro && CombinaSlots(registro->mascaras))
    if (const auto* combinada = Procura<EstudoDoPreco>(e, kEstrategiaCombinada))
      pintura::Protegido([&] { combinada->Pinta(c, W); });
}

namespace {

// After the auxiliary panes' dispatch (50), before the signal execution,
// whose new-bar alarm rule reads the signals the composites registered.
class ParteEstudosCompostos : public ParteJanela, public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::AposEstudos; }
  int Ordem() const override { return 100; }
  std::vector<const PassoPintura*> Passos() const override { return {this}; }
  void Executa(ContextoPintura& c) const override { PassoCompostos(c); }
};

// A composite study of a pane draws its series and registers its verdicts
// (compostos_quadro.h); a caption without its study yet shows its pane
// titled and empty.
class EstudoComposto : public EstudoNomeadoDoPainel {
 public:
  void Pinta(ContextoPintura& c, double W, const std::string& legenda, int& slot) const override {
    if (!PintaComposto(c, W, legenda, slot)) PreambuloComposto(c, W, legenda, slot);
  }
};

// The futures study reads the process's signal feed, which the live-data
// folder registers after this one (the start-up check sees it there): it is
// taken when the pane paints.
class EstudoSinalContratos : public EstudoNomeadoDoPainel {
 public:
  explicit EstudoSinalContratos(Registro& r) : r_(r) {}
  void Pinta(ContextoPintura& c, double W, const std::string& legenda, int& slot) const override {
    PintaSinalContratos(c, W, legenda, slot, r_.Servico<FonteSinaisProduto>());
  }

 private:
  Registro& r_;
};

class Gaps : public EstudoDoPreco {
 public:
  void Pinta(ContextoPintura& c, double W) const override { MarcaGaps(c, W); }
};

}  // namespace

void LigaPassoCompostos(Registro& r) {
  r.CriaExtensao<ParteJanela, ParteEstudosCompostos>("estudos_compostos", 0);
  r.CriaExtensao<EstudoNomeadoDoPainel, EstudoComposto>(std::string(kSuperIndex), 0);
  r.CriaExtensao<EstudoNomeadoDoPainel, EstudoSinalContratos>(std::string(kSinalContratos), 1, r);
  r.Requer<FonteSinaisProduto>("studies");
  r.CriaExtensao<EstudoDoPreco, Gaps>(std::string(kGaps), 0);
}

}  // namespace qv
