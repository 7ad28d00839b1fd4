#include "menus/menus_janela.h"

#include "chart/pintura/menus_pintura.h"
#include "chart/janela/preferencias_inicio.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "menus/chave_conexao.h"
#include "menus/despacho_menus.h"
#include "menus/comandos_estudos.h"
#include "menus/liga_comandos_paginas.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

void MenusDaJanela::DesabilitaNoticias() {
  for (int i : {24, 25}) DefineHabilitado("mnuArquivo", i, false);
}

// mnuILenta is ticked at start from this setting and written back by its
// own click, so the setting is what the tick shows.
bool MenusDaJanela::InternetLenta() { return LeConfig(kAplicacao, kSecaoPref, kChaveILenta) == "ok"; }

void MenusDaJanela::DesmarcaComparativo() { DefineMarcado("mnuEstudos", 2, false); }

bool MenusDaJanela::MarcaReconexao() { return Tag("mnuArquivo", 0) == "1"; }

void MenusDaJanela::LimpaTagEnvioAnalise() { DefineTag("mnuArquivo", 15, ""); }

void MenusDaJanela::MarcaArquivo29(const std::string& codigo) { DefineTag("mnuArquivo", 29, codigo); }

void MenusDaJanela::MarcaVincular(int item, bool marcado) { DefineMarcado("mnuVincular", item, marcado); }

void MenusDaJanela::AplicaMarcasInicio(const PreferenciasInicio& p) {
  const std::pair<const char*, bool> simples[] = {
      {"mnuAbreSugest", p.mnuAbreSugest},   {"mnuRemoverLG", p.mnuRemoverLG},
      {"mnuFundoPreto", p.mnuFundoPreto},   {"mnuFundoLO", p.mnuFundoLO},
      {"mnuFundoIntra", p.mnuFundoIntra},   {"mnuLVertIntra", p.mnuLVertIntra},
      {"mnuCorSombra", p.mnuCorSombra},     {"mnuFundoVerdeVermelho", p.mnuFundoVerdeVermelho},
      {"mnuCorVolume", p.mnuCorVolume},     {"mnuUltMaxMin", p.mnuUltMaxMin},
      {"mnuLinhaUlt", p.mnuLinhaUlt},       {"mnuMostrarParam", p.mnuMostrarParam},
      {"mnuTFRetas", p.mnuTFRetas},         {"mnuRompLT", p.mnuRompLT},
      {"mnuCandle3em1", p.mnuCandle3em1},   {"mnuManuFlecha", p.mnuManuFlecha},
      {"mnuLiberaFlag", p.mnuLiberaFlag},   {"mnuMVFibo", p.mnuMVFibo},
      {"mnuProlongDir", p.mnuProlongDir},   {"mnuPergEst", p.mnuPergEst},
      {"mnuLoteBovespa", p.mnuLoteBovespa}, {"mnuAtFech", p.mnuAtFech},
      {"mnuILenta", p.mnuILenta},           {"mnuJanelasConfig", p.mnuJanelasConfig},
      {"mnuDireitaEsquerda", p.mnuDireitaEsquerda}, {"mnuUsaTemp", p.mnuUsaTemp},
      {"mnuUltLayout", p.mnuUltLayout},     {"mnuCotad", p.mnuCotad},
      {"mnuSemAfter", p.mnuSemAfter},       {"mnuNetAntiga", p.mnuNetAntiga},
      {"mnuCiclo", p.mnuCiclo},             {"mnuComprVend", p.mnuComprVend},
      {"mnuDolarUlt", p.mnuDolarUlt},
  };
  for (const auto& [item, marcado] : simples) DefineMarcado(item, kSemIndice, marcado);
  DefineHabilitado("mnuFundoLO", kSemIndice, p.mnuFundoLOHabilitado);
  DefineMarcado("mnuVincular", 0, p.mnuVincular0);
  DefineMarcado("mnuManuOutros", 2, p.mnuManuOutros2);
  DefineMarcado("mnuTracarFibo", 11, p.mnuTracarFibo11);
  DefineMarcado("mnuCoresMFN", 3, p.mnuCoresMFN3);
  for (int i = 0; i < 3; ++i) DefineMarcado("mnuCDMI", i, p.mnuCDMI == i);
  DefineMarcado("mnuDesenhar", 12, p.mnuDesenhar12);
  DefineMarcado("mnuDesenhar", 13, p.mnuDesenhar13);
  DefineMarcado("mnuDesenhar", 14, p.mnuDesenhar14);
  for (int i = 0; i < 4; ++i) DefineMarcado("mnuCorNews", i, p.CorNot == i);
  // Items no session offers from the menu (the candlestick study has no
  // command of its own), and the order items, which need a connection. The
  // custom-study rebuild hides the same ones, so the menus look the same
  // before and after it.
  DefineVisivel("mnuEstudos", 5, false);
  const bool offline = SessaoAtual().ModoTeste == "Teste";
  for (int i : {2, 3, 4}) DefineVisivel("mnuCart", i, !offline);
  // The analysis upload is for the users the access reply lets publish.
  DefineVisivel("mnuArquivo", 15, SessaoAtual().Log_AnaliseGraf == "True");
  // The connection switch's caption shows the session's mode.
  DefineLegenda("mnuArquivo", 0, LegendaDoModo(SessaoAtual().ModoTeste));
}

void MenusDaJanela::MarcaEstudos(const MenusPintura& m) { MarcaEstudosDaJanela(m); }

// The colour switches the painters read; the others keep the window's own.
void MenusDaJanela::LeMarcasPintura(MenusPintura& m) {
  m.mnuCorSombra = Marcado("mnuCorSombra");
  m.mnuCorVolume = Marcado("mnuCorVolume");
  m.mnuFundoPreto = Marcado("mnuFundoPreto");
  m.mnuFundoVerdeVermelho = Marcado("mnuFundoVerdeVermelho");
  m.mnuManuFlecha = Marcado("mnuManuFlecha");
  // The custom-study items' captions, which the painter matches against the
  // panes' studies; the painter sets their marks itself on each paint.
  for (int k = 3; k <= 9; ++k) {
    const std::string nome = "mnuEstPers" + std::to_string(k);
    std::vector<ItemMenu>& itens = m.mnuEstPers[static_cast<size_t>(k)];
    const std::vector<int> indices = IndicesDe(nome);
    itens.resize(std::max<size_t>(indices.size(), 1));
    for (size_t i = 0; i < itens.size(); ++i) {
      const int indice = i < indices.size() ? indices[i] : -1;
      itens[i].legenda = LegendaCanonica(nome, indice);
      itens[i].visivel = Visivel(nome, indice);
    }
  }
}

// The price is the level clicked; the order panel's state would turn them
// into "Zerar" or "Cancelar Start" orders once the panel exists.
void MenusDaJanela::PreparaOrdensClick(const OrdensDoClique& o) {
  qv::PreparaOrdensClick({AcaoClick::Comprar, o.preco, o.precoTexto, o.lote},
                         {AcaoClick::Vender, o.preco, o.precoTexto, o.lote});
}

void MenusDaJanela::LegendaIcone(bool maximizada) {
  DefineLegenda("mnuIco", 0, maximizada ? "Restaurar" : "Maximizar");
}

void MenusDaJanela::OcultaOrdensClick() {
  for (int i = 0; i <= 3; ++i) DefineVisivel("mnuClick", i, false);
}

bool ItensDoContainer::Marcado(std::string_view item, int indice) const { return qv::Marcado(item, indice); }

void ItensDoContainer::DefineMarcado(std::string_view item, int indice, bool marcado) {
  qv::DefineMarcado(item, indice, marcado);
}

std::string ItensDoContainer::Tag(std::string_view item, int indice) const { return qv::Tag(item, indice); }

void ItensDoContainer::DefineTag(std::string_view item, int indice, std::string_view tag) {
  qv::DefineTag(item, indice, tag);
}

std::string ItensDoContainer::Legenda(std::string_view item, int indice) const {
  return LegendaCanonica(item, indice);
}

}  // namespace qv
