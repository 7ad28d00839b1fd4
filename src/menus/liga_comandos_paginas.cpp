/*
 * Binds menu items to their commands and keeps the little state those commands share.
 * LigaComandosPaginas registers one handler per item; most pass on the item's caption or index to
 * a command elsewhere. The order-book handlers all go through ComandoLivro, which reads the menu's
 * marks, lets a rule change them, writes them back and carries out the effect. The buy and sell
 * click items depend on a right click having come first: PreparaOrdensClick stores the orders that
 * their handler later reads.
 */
#include "menus/liga_comandos_paginas.h"

#include "common/sessao.h"
#include "menus/analise_noturna_qt.h"
#include "menus/comandos_paginas.h"
#include "menus/despacho_menus.h"
#include "menus/menu_analises.h"
#include "menus/menu_livro.h"
#include "feeds/pintor_livro.h"

#include <vector>

namespace qv {
namespace {

// The order each click item carries, set by the price-pane right click.
std::array<std::optional<OrdemClick>, 2>& OrdensClick() {
  // Both are empty until the first right click on the price pane; the handler of mnuClick then
  // passes a null order.
  static std::array<std::optional<OrdemClick>, 2> ordens;
  return ordens;
}

// A snapshot of the marks, taken from the menu at each command. The menu itself holds the state,
// so nothing here can get out of step with it.
EstadoMenuLivro LeEstadoLivro() {
  EstadoMenuLivro e;
  e.bolClick = Marcado("mnuBolClick");
  e.ibov = Marcado("mnuIBOV");
  for (int i = 0; i <= 10; ++i) {
    e.marcado[i] = Marcado("mnuLOi", i);
    e.habilitado[i] = Habilitado("mnuLOi", i);
  }
  return e;
}

void GravaEstadoLivro(const EstadoMenuLivro& e) {
  DefineMarcado("mnuBolClick", kSemIndice, e.bolClick);
  DefineMarcado("mnuIBOV", kSemIndice, e.ibov);
  for (int i = 0; i <= 10; ++i) {
    // The state has places for indexes 0 to 10; those without a menu item are not written.
    if (!ExisteItem("mnuLOi", i)) continue;
    DefineMarcado("mnuLOi", i, e.marcado[i]);
    DefineHabilitado("mnuLOi", i, e.habilitado[i]);
  }
}

// `regra` takes the state by reference, changes it and returns the effect. The marks are written
// back before the effect is applied, so code run by the effect already finds the new marks in the
// menu.
template <typename Regra>
void ComandoLivro(Regra regra, const Registro& servicos, GraficoConsultado& janela1, PintorLivro* pintor) {
  EstadoMenuLivro e = LeEstadoLivro();
  const EfeitoMenuLivro efeito = regra(e);
  GravaEstadoLivro(e);
  // The book painters' trades cache and sequence guard (none without the
  // trading folder).
  if (pintor && efeito.limpaCache) pintor->LimpaCache();
  if (pintor && efeito.limpaSequencia) pintor->LimpaSequencia();
  AplicaEfeitoLivro(efeito, e.marcado[8], servicos, janela1);
}

// Sets the items of an array from `inicio` on: an existing element gets its
// caption and is shown again, a missing one is created.
void PoeItens(std::string_view nome, int inicio, const std::vector<std::string>& legendas) {
  for (size_t k = 0; k < legendas.size(); ++k) {
    // With `inicio` 2, three captions go to indexes 2, 3 and 4. Elements that exist are reused,
    // which is why a second run with the same captions adds nothing.
    const int indice = inicio + static_cast<int>(k);
    if (!ExisteItem(nome, indice)) {
      // When an element cannot be created the rest of the list is dropped, as the later ones would
      // have no place either.
      if (CriaItem(nome, legendas[k]) == kSemIndice) return;
    }
    DefineLegenda(nome, indice, legendas[k]);
    DefineVisivel(nome, indice, true);
  }
}

}  // namespace

void MontaMenuAnalises(const std::string& analises, const std::string& robos) {
  // A list without a ';' counts as empty, and the menu stays as it was built.
  if (analises.find(';') == std::string::npos) return;
  const ItensAnalises itens = MontaItensAnalises(analises, robos);
  // The analyses start at index 2, leaving 0 and 1 of the array alone. Index 1 is made visible
  // only when there are robots to put into mnuAgrR.
  PoeItens("mnuAgr", 2, itens.analises);
  if (itens.robos.empty()) return;
  DefineVisivel("mnuAgr", 1, true);
  PoeItens("mnuAgrR", 0, itens.robos);
}

void LigaComandosPaginas(const Registro& servicos) {
  GraficoConsultado& janela1 = servicos.Servico<GraficoConsultado>();
  // The order-book commands: their rule, then what it asks of the panel.
  PintorLivro* pintor = servicos.Extensao<PintorLivro>(kPintorLivro);
  // Turns a rule into a handler that ignores the item's index. The rule and the painter pointer
  // are copied, because this function's locals are gone when the item is clicked; the registry and
  // the window are held by reference and must outlive the menu.
  auto livro = [&servicos, &janela1, pintor](auto regra) {
    return [regra, &servicos, &janela1, pintor](int) { ComandoLivro(regra, servicos, janela1, pintor); };
  };

  // Indicators.
  LigaMenu("mnuAjustes", [&servicos](int) { mnuAjustes_Click(servicos); });
  LigaMenu("mnuAFResumo", [&servicos](int) { mnuAFResumo_Click(servicos); });
  LigaMenu("mnuAFComp", [&servicos](int) { mnuAFComp_Click(servicos); });
  LigaMenu("mnuIndicadores",
           [&servicos](int i) { mnuIndicadores_Click(LegendaCanonica("mnuIndicadores", i), servicos); });
  for (const char* item : {"mnuAFF", "mnuAFInf", "mnuAFEC", "mnuAFProv", "mnuAFHist"}) {
    const std::string nome = item;
    LigaMenu(nome, [nome, &servicos](int) { mnuAF_Click(LegendaCanonica(nome), servicos); });
  }
  LigaMenu("mnuAFF123", [&servicos](int i) { mnuAF_Click(LegendaCanonica("mnuAFF123", i), servicos); });
  LigaMenu("mnuIBOV", livro([](EstadoMenuLivro& e) { return ClicaComposicaoIbov(e); }));

  // Help.
  LigaMenu("mnuAjuda", [&servicos](int i) { mnuAjuda_Click(LegendaCanonica("mnuAjuda", i), nullptr, servicos); });
  LigaMenu("mnuAjudaEst", [&servicos](int i) {
    mnuAjudaEstudo_Click(GrupoAjuda::Estudos, LegendaCanonica("mnuAjudaEst", i), servicos);
  });
  LigaMenu("mnuAjudaOsc", [&servicos](int i) {
    mnuAjudaEstudo_Click(GrupoAjuda::Osciladores, LegendaCanonica("mnuAjudaOsc", i), servicos);
  });
  LigaMenu("mnuAjudaRT", [&servicos](int i) {
    mnuAjudaEstudo_Click(GrupoAjuda::Rastreadores, LegendaCanonica("mnuAjudaRT", i), servicos);
  });
  LigaMenu("mnuAjudaSS", [&servicos](int i) { mnuAjudaSS_Click(i, servicos); });
  LigaMenu("gravar", [&servicos](int) { gravar_Click(servicos); });

  // Chart analysis: lessons and courses select by index.
  const std::pair<const char*, GrupoVideo> videos[] = {
      {"mnuVC", GrupoVideo::Videos},           {"mnuVC_P", GrupoVideo::Palestras},
      {"mnuVC_Intro", GrupoVideo::Introducao}, {"mnuVC_AT", GrupoVideo::AnaliseTecnica},
      {"mnuVC_SS", GrupoVideo::SuperSinais},   {"mnuVC_RG", GrupoVideo::Robo},
  };
  for (const auto& [nome, grupo] : videos) {
    // Copied for the handler, which runs long after the loop and its array have ended.
    const GrupoVideo g = grupo;
    LigaMenu(nome, [g, &servicos](int i) { mnuVC_Click(g, i, servicos); });
  }
  LigaMenu("mnuAgr", [&servicos](int i) { mnuAgr_Click(i, LegendaCanonica("mnuAgr", i), servicos); });
  LigaMenu("mnuAgrR", [&servicos](int i) { mnuAgrR_Click(LegendaCanonica("mnuAgrR", i), servicos); });
  LigaMenu("mnuAt", [&servicos](int) { mnuAt_Click(servicos); });
  LigaMenu("mnuAT2", [&servicos](int) { mnuAT2_Click(servicos); });

  // Click orders and the order-book pop-ups.
  LigaMenu("mnuDiraradu", [&servicos](int) { mnuDiraradu_Click(servicos); });
  LigaMenu("mnuClick", [&servicos, &janela1](int i) {
    const auto& ordens = OrdensClick();
    // The index is tested before the array is read, since mnuClick has items up to 3 but only two
    // orders. The orders are looked up at the click, so the latest right click counts.
    const OrdemClick* ordem = (i == 0 || i == 1) && ordens[i] ? &*ordens[i] : nullptr;
    mnuClick_Click(i, ordem, servicos, janela1);
  });
  LigaMenu("mnuBolClick", livro([](EstadoMenuLivro& e) { return ClicaBoletaClick(e); }));
  // The rule only changes marks; the empty effect is there because ComandoLivro expects one from
  // each rule.
  LigaMenu("mnuIBOV2", livro([](EstadoMenuLivro& e) {
             ClicaIbov2(e);
             return EfeitoMenuLivro{};
           }));
  LigaMenu("mnuBOOK2", livro([](EstadoMenuLivro& e) {
             ClicaBook2(e);
             return EfeitoMenuLivro{};
           }));
  // Not built with `livro`, which drops the index this rule needs. Holding the caption by
  // reference is fine here, as the rule runs before the handler returns.
  LigaMenu("mnuLOi", [&servicos, &janela1, pintor](int i) {
    const std::string legenda = LegendaCanonica("mnuLOi", i);
    ComandoLivro([i, &legenda](EstadoMenuLivro& e) { return ClicaItemLivro(e, i, legenda); }, servicos, janela1,
                 pintor);
  });
}

void PreparaMenuAnalises() { MontaMenuAnalises(SessaoAtual().Log_Analises, {}); }

// The price-pane right click: what the buy and sell items will do, shown in
// their captions.
void PreparaOrdensClick(const OrdemClick& compra, const OrdemClick& venda) {
  // Both orders are replaced together, so the captions set next and the stored orders come from
  // the same right click.
  OrdensClick() = {compra, venda};
  DefineTextoExibido("mnuClick", 0, LegendaOrdemClick(compra));
  DefineTextoExibido("mnuClick", 1, LegendaOrdemClick(venda));
  for (int i = 0; i <= 3; ++i) DefineVisivel("mnuClick", i, true);
}

}  // namespace qv
