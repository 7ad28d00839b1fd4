/*
 * Holds the strategy window's controls as plain data and applies the rules that tie them to a
 * private copy of the definition. Abre fills the controls from the definition, the settings store
 * and the chart snapshot, and Ativa finishes the fields that depend on it. User actions then
 * arrive through Marca, Seleciona and the LostFocus methods, which run the matching rule.
 * CompletaDefinicao rereads the boxes and completes the copy for the chart. IgnoraEventos is
 * shared by all these paths and silences rules and dialogs while code sets controls; work meant
 * for the caller is left in pedidos_.
 */
#include "strategy/window/modelo_estrategia.h"

#include "strategy/descricao_estrategia.h"

#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "indicadores/tabela_estudos.h"

#include "common/arquivo_texto.h"
#include "common/listas.h"
#include "common/procura_processo.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/window/listas_ativos.h"

namespace qv {

namespace {

// A Cor keeps red in the lowest byte and blue in the highest, so 0x0000FF is red and 0x00FFFF, red
// plus green, is yellow.
constexpr Cor kAmarelo = 0x00FFFF;
constexpr Cor kVerdeClaro = 0x80FF80;   // RGB(128, 255, 128)
constexpr Cor kRosaClaro = 0xC0C0FF;    // RGB(255, 192, 192)
constexpr Cor kVermelho = 0x0000FF;
constexpr Cor kVerde = 0x008000;        // RGB(0, 128, 0)

// The list of price-pane signals, in the order of its flags: studies of the
// table of studies, named as the strategy window names them, beside the
// chart's own marks.
struct EntradaLista {
  std::string_view estudo, nome;
};
// The position in this table is a contract: the flag array and switch in cboCEst_Click, the kept
// flags in Abre and the calls in EstudosAutoSinalizados all use the same 0 to 5. Reordering one of
// them alone would attach a study to another study's flag and parameters.
constexpr EntradaLista kEntradasLista[6] = {{"AgulhadasDidi", {}}, {{}, "Linha de Tendência"}, {{}, "Triângulo"},
                                            {{}, "Topos e Fundos"}, {"SAR", {}},                {"HiLo", {}}};
std::string_view NomeLista(int i) {
  const EntradaLista& e = kEntradasLista[static_cast<size_t>(i)];
  return e.estudo.empty() ? e.nome : NomeNaEstrategia(e.estudo);
}

std::string N2(double x) { return FormataNumero(x, 2, true); }

bool ComecaCom(const std::string& t, std::string_view p) { return t.rfind(p, 0) == 0; }

// Gives the three vectors of a group the same length, which the rules rely on when they index
// habilitado and fundo by option number. A selecionado of -1 means that no option is chosen yet.
GrupoOpcoes Grupo(std::vector<std::string> legendas, int selecionado) {
  GrupoOpcoes g;
  g.legendas = std::move(legendas);
  g.habilitado.assign(g.legendas.size(), true);
  g.fundo.assign(g.legendas.size(), kSemCor);
  g.selecionado = selecionado;
  return g;
}

// Item i shows and holds i + 1, so a stored count of 5 is selected with index 4. The rules for the
// bar stop and the daily operations use that shift.
ListaSuspensa UmANoventaENove() {
  ListaSuspensa l;
  for (int i = 1; i <= 99; ++i) {
    l.itens.push_back(std::to_string(i));
    l.dados.push_back(i);
  }
  return l;
}

ListaMarcada Marcada(std::vector<std::string> itens) {
  ListaMarcada l;
  // The ticks are sized before the items are moved away, because a moved-from vector no longer has
  // a dependable size.
  l.marcados.assign(itens.size(), false);
  l.itens = std::move(itens);
  return l;
}


// Text that is no date becomes an empty string, which ChecaDataEscolhida takes as "no limit on
// this side".
std::string AMD(const std::string& texto) { return DataParaAMD(texto).value_or(std::string()); }

// Subtracts on a running day count, so month ends and leap years come out right: 180 days before 1
// July 2024 gives "20240103".
std::string DiasAntes(const Relogio& relogio, int dias) {
  const DataHora h = relogio.Agora();
  int a = 0, m = 0, d = 0;
  DataDosDias(DiasDesdeEpoca(h.ano, h.mes, h.dia) - dias, a, m, d);
  return std::to_string(a) + DoisDigitos(m) + DoisDigitos(d);
}

// A whole number as a Brazilian number text.
std::optional<double> Numero(const std::string& t) { return LeNumero(t); }

// The record's masks as the signal pass keeps them.
MascarasEstrategia MascarasDe(const DefinicaoEstrategia& d) {
  MascarasEstrategia m;
  m.MascaraCompra = d.MComp;
  m.MascaraVenda = d.MVend;
  m.NumEstratCompra = d.MCompX;
  m.NumEstratVenda = d.MVendX;
  return m;
}

// The check of a value box: a disabled box is left alone; a text that is not
// a number becomes "0"; the box shows the number with its decimals and the
// field takes what that text reads.
void LeCaixaValor(CaixaTexto& t, int casas, double& campo) {
  if (!t.habilitado) return;
  if (!LeNumero(t.texto)) t.texto = "0";
  // The field is read back from the formatted text, not from the number typed, so digits that the
  // box no longer shows do not survive in the definition.
  t.texto = FormataNumero(*LeNumero(t.texto), casas, true);
  campo = *LeNumero(t.texto);
}

// Rounding to a whole number with a half to the even neighbour.
double Par(double x) { return std::nearbyint(x); }

}  // namespace

bool EmailValido(const std::string& e) {
  if (e.empty() || e.back() == '.') return false;
  if (e.find('@') == std::string::npos || e.find('.') == std::string::npos) return false;
  for (std::string_view s : {"@.", "@@", "..", ":", ",", ";", "/", "\\"})
    if (e.find(s) != std::string::npos) return false;
  return true;
}

void FatorELoteDoTitulo(const std::string& titulo, double& fator, int& loteMin) {
  struct Linha {
    const char* codigo;
    double fator;
    int lote;
  };
  static const Linha kContratos[] = {
      {"BGI", 330, 1}, {"BRI", 10, 1},  {"CCM", 450, 1}, {"DI1", 1, 5},     {"DOL", 50, 5},  {"ETH", 30, 1},
      {"EUR", 50, 5},  {"FRC", 0.5, 10}, {"GBP", 35, 1}, {"ICF", 100, 1},   {"IND", 1, 1},   {"ISP", 50, 1},
      {"JPY", 50, 1},  {"OC1", 1, 5},   {"SFI", 450, 1}, {"SJC", 450, 1},   {"WDO", 10, 1},  {"WDL", 10, 1},
      {"WIN", 0.2, 1}, {"OZ1", 1, 5},   {"OZ2", 9.99, 1}, {"OZ3", 0.23, 1}};
  // The default for shares and for futures whose code is not in the table.
  fator = 1;
  if (titulo.find("(BMF)") != std::string::npos) {
    loteMin = 1;
    // The first three characters of the title select the row: a "(BMF)" title starting with DOL
    // gives factor 50 and minimum 5, and one with an unlisted code keeps factor 1 and minimum 1.
    const std::string tres = titulo.substr(0, 3);
    for (const Linha& l : kContratos)
      if (tres == l.codigo) {
        fator = l.fator;
        loteMin = l.lote;
      }
    return;
  }
  // Outside futures the minimum depends on the market alone: 1 for a fractional title, 100 for the
  // others.
  loteMin = titulo.find("(FRACIONARIO)") != std::string::npos ? 1 : 100;
}

LoteEFator LoteEFatorDoSimbolo(const std::string& titulo, const std::string& simbolo, const std::string& loteGuardado,
                               bool padronizaBovespa) {
  LoteEFator r;
  int loteMin = 100;
  FatorELoteDoTitulo(titulo, r.fator, loteMin);
  if (simbolo == "IBOV") loteMin = 1;
  // Returns with the factor set and lote at its default, so the stored quantity has no effect on
  // shares when the standard lot is asked for.
  if (padronizaBovespa && titulo.find("(BMF)") == std::string::npos) return r;
  const std::optional<double> guardado = Numero(loteGuardado);
  const double q = guardado && *guardado >= loteMin ? *guardado : loteMin;
  // Rounds to whole lots with halves going to the even count. With a minimum of 100, a stored 250
  // is 2.5 lots and gives 200, and 350 is 3.5 lots and gives 400. A missing quantity, or one below
  // the minimum, was already replaced by the minimum.
  r.lote = static_cast<long>(Par(q / loteMin)) * loteMin;
  return r;
}

RetanguloEstrategia PosicionaJanela(const RetanguloEstrategia& g, long largura, long altura, int NumJanela, const RetanguloEstrategia& mon) {
  // Centres the window on the chart: a chart at 100 that is 800 wide puts a window 300 wide at 100
  // + 400 - 150 = 350.
  RetanguloEstrategia r{g.esquerda + g.largura / 2 - largura / 2, g.topo + g.altura / 2 - altura / 2, largura, altura};
  if (NumJanela > 1) {
    // The top edge is tested after the bottom one, so a window too tall for the monitor ends up
    // with its top visible and its bottom cut, not the reverse.
    if (r.topo + r.altura > mon.altura) r.topo = mon.altura - r.altura;
    if (r.topo < mon.topo) r.topo = mon.topo;
    if (r.esquerda < mon.esquerda) r.esquerda = mon.esquerda;
  }
  return r;
}

// The definition and the chart snapshot are copied, since the rules write to both; the dialogs and
// the clock are references and must outlive the model. The constructor sets captions, item lists
// and starting states only, and Abre must run before the controls reflect the definition.
ModeloEstrategia::ModeloEstrategia(const DefinicaoEstrategia& definicao, const GraficoDaEstrategia& grafico,
                                   Dialogos& dialogos, const Relogio& relogio)
    : d_(definicao), g_(grafico), dlg_(dialogos), relogio_(relogio) {
  for (size_t k = 0; k < 4; ++k) {
    chkCEst[k].habilitado = chkVEst[k].habilitado = false;
    chkCEst[k].legenda = chkVEst[k].legenda = "Estudo";
  }
  cboCEst.habilitado = cboVEst.habilitado = false;
  // No trigger is selected at first, so whichever option is chosen first differs from -1 and its
  // rule runs.
  optDisparo = Grupo({"Disparo Imediato (Entrada + Saída)", "Dispara na Próx. Barra (Entrada + Saída)",
                      "Entra na Próx. Barra e Sai Imediato"},
                     -1);
  optOper = Grupo({"Operar &Comprado", "Operar &Vendido"}, 0);
  lDISPTag.clear();
  chkAtenue.legenda = "Atenuador Histograma";
  chkAtenue.habilitado = false;
  txtAtenue.habilitado = false;
  txtAtenue.fundo = kCinzaCaixa;
  txtAtenue.texto = "0";

  chkStop.legenda = "Ordem Stop";
  optStop = Grupo({"% fixo", "% da mínima anterior", std::string(NomeDoEstudo("SAR")), "-----"}, 3);
  optPR = Grupo({"%", "$"}, 1);
  chkLG[0].legenda = "Gain";
  chkLG[1].legenda = "Loss";
  for (CaixaTexto* t : {&txtStop0, &txtStop1, &txtStopDiario0, &txtStopDiario1}) {
    t->habilitado = false;
    t->fundo = kCinzaCaixa;
  }
  chkUnico.legenda = "Stop como sinal único de saída";
  chkStopBarras.legenda = "Ativar stop em barras. Sair na barra número                   após a entrada.";
  cboStopBarras = UmANoventaENove();
  cboStopBarras.habilitado = false;
  cboOperDia = UmANoventaENove();
  cboOperDia.habilitado = false;
  chkOperDia.legenda = "Limitar número de operações por dia a";
  chkSLGDiario[0].legenda = "Stop GAIN Diário:";
  chkSLGDiario[1].legenda = "Stop LOSS Diário:";
  chkDayTrade.legenda = "DayTrade - Abrir e fechar no mesmo dia";
  cboDT.itens.push_back("Na última barra do dia");
  cboDT.dados.push_back(9999);
  // The step alternates between 30 and 70 to stay on clock times: 900, 930, 1000, up to 1730. The
  // stored value is one above the time shown, 901 for 09h00, and 9999 stands for the last bar of
  // the day.
  for (int h = 900; h <= 1730; h += (h % 100 == 0 ? 30 : 70)) {
    cboDT.itens.push_back("Na última barra até " + DoisDigitos(h / 100) + "h" + DoisDigitos(h % 100));
    cboDT.dados.push_back(h + 1);
  }
  cboDT.habilitado = false;
  chkCorret.legenda = "Corretagem, Emolumentos e Slippage";
  chkData.legenda = "Escolher data inicial";
  chkDataF.legenda = "Escolher data final";
  chkBuscarHMax.legenda = "Buscar Histórico Máximo";

  chkAlarme.legenda = "Alarme && Robô";
  chkCV[0].legenda = "Compra";
  chkCV[1].legenda = "Venda";
  chkOrd.legenda = "Robô / Operação Automática";
  chkEmail.legenda = "Enviar E-mail de Alerta";
  chkCEmail.legenda = "Compra";
  chkVEmail.legenda = "Venda";
  for (Caixa* c : {&chkCV[0], &chkCV[1], &chkOrd, &chkEmail, &chkCEmail, &chkVEmail}) c->habilitado = false;
  for (CaixaTexto* t : {&txtSom[0], &txtSom[1], &txtCEmail, &txtVEmail}) t->habilitado = false;

  txtDias.texto = "20";
  chkLote.legenda = "Ajustar o Lote ao valor em R$ da aplicação";
  chkAcumula.legenda = "Acumular lucro/perda de uma operação para a operação seguinte";
  chkExcel.legenda = "Exportar Resultados para o MS Excel";
  chkGrade.legenda = "Procurar e Calibrar em Várias Máquinas (MPI)";
  txtRanksGrade.texto = "2";
  chkMLP.legenda = "MLP";
  lstSemana = Marcada({"2ª", "3ª", "4ª", "5ª", "6ª"});
  {
    std::vector<std::string> h, m, dd;
    for (int i = 9; i <= 17; ++i) h.push_back(DoisDigitos(i));
    for (int i = 0; i <= 59; ++i) m.push_back(DoisDigitos(i));
    for (int i = 1; i <= 31; ++i) dd.push_back(DoisDigitos(i));
    lstHrF = Marcada(h);
    lstMinuto = Marcada(m);
    lstDia = Marcada(dd);
  }
  txtHoraMin.texto = "0900";
}

// ---------------------------------------------------------------------------
// Setting controls.

void ModeloEstrategia::Marca(Caixa& c, bool marcado) {
  // A box already in the wanted state runs no rule. Code that needs the rule regardless sets
  // marcado itself and calls the _Click method, as Abre does for boxes that start clear.
  if (c.marcado == marcado) return;
  c.marcado = marcado;
  RegraDaCaixa(c);
}

void ModeloEstrategia::Seleciona(GrupoOpcoes& g, int k) {
  // As with Marca, choosing the option that already stands does nothing. AbreStops resets
  // selecionado to -1 first because it needs the rule to run.
  if (g.selecionado == k) return;
  g.selecionado = k;
  RegraDoGrupo(g, k);
}

void ModeloEstrategia::Seleciona(ListaSuspensa& l, int indice) {
  // An index past the end means no selection, so a caller may pass 0 for a list that turns out to
  // be empty.
  if (indice >= static_cast<int>(l.itens.size())) indice = -1;
  if (l.indice == indice) return;
  l.indice = indice;
  RegraDaLista(l);
}

void ModeloEstrategia::MarcaItem(ListaMarcada& l, int indice, bool marcado) {
  // An index outside the list is ignored. The list and its ticks are changed together so that both
  // keep the same length.
  if (indice < 0 || indice >= static_cast<int>(l.itens.size())) return;
  l.marcados[static_cast<size_t>(indice)] = marcado;
  // Every time in the hour-and-minute list is ticked: unticking one deletes it.
  if (&l == &lstHoraMin && !marcado) {
    l.itens.erase(l.itens.begin() + indice);
    l.marcados.erase(l.marcados.begin() + indice);
  }
}

// Finds the rule by the address of the control, so the reference must be one of this object's
// members, not a copy. Boxes without a branch here, such as chkUnico, have no rule and are read
// when the strategy is applied.
void ModeloEstrategia::RegraDaCaixa(Caixa& c) {
  // The buy and sell boxes of a slot share one rule, because the trigger choice depends on both
  // sides together.
  for (int k = 0; k < 4; ++k)
    if (&c == &chkCEst[static_cast<size_t>(k)] || &c == &chkVEst[static_cast<size_t>(k)]) return chkCEst_Click(k);
  if (&c == &chkAtenue) return chkAtenue_Click();
  if (&c == &chkCV[0]) return chkCV_Click(0);
  if (&c == &chkCV[1]) return chkCV_Click(1);
  if (&c == &chkStop) return chkStop_Click();
  if (&c == &chkLG[0] || &c == &chkLG[1]) return chkLG_Click();
  if (&c == &chkStopBarras) return chkStopBarras_Click();
  if (&c == &chkDayTrade) return chkDayTrade_Click();
  if (&c == &chkSLGDiario[0] || &c == &chkSLGDiario[1]) return chkSLGDiario_Click();
  if (&c == &chkOperDia) return chkOperDia_Click();
  if (&c == &chkCorret) return chkCorret_Click();
  if (&c == &chkData) return chkData_Click();
  if (&c == &chkDataF) return chkDataF_Click();
  if (&c == &chkBuscarHMax) {
    // The snapshot is updated along with the request, so the history is asked for again only after
    // the box really changes.
    if (chkBuscarHMax.marcado != g_.chkMegaHist) {
      g_.chkMegaHist = chkBuscarHMax.marcado;
      pedidos_.historicoMaximo = true;
    }
    return;
  }
  if (&c == &chkLote) return chkLote_Click();
  if (&c == &chkAcumula) {
    AcumulaResultado = chkAcumula.marcado ? 1 : 0;
    return;
  }
  if (&c == &chkAlarme) return chkAlarme_Click();
  if (&c == &chkMLP) return chkMLP_Click(fonte_);
  if (&c == &chkOrd) return chkOrd_Click();
  if (&c == &chkEmail) return chkEmail_Click();
  if (&c == &chkCEmail) return chkEmailLado_Click(true);
  if (&c == &chkVEmail) return chkEmailLado_Click(false);
}

void ModeloEstrategia::RegraDoGrupo(GrupoOpcoes& g, int k) {
  if (&g == &optDisparo) return optDisparo_Click(k);
  if (&g == &optOper) return optOper_Click(k);
  if (&g == &optStop) return optStop_Click(k);
  if (&g == &optPR) return optPR_Click(k);
}

void ModeloEstrategia::RegraDaLista(ListaSuspensa& l) {
  if (&l == &cboCEst) return cboCEst_Click();
  if (&l == &cboPadrao) return cboPadrao_Click();
}

// ---------------------------------------------------------------------------
// Study selection, trigger mode and direction.

void ModeloEstrategia::cboCEst_Click() {
  // The sell list mirrors the buy list. Its index is copied directly because RegraDaLista has no
  // rule for cboVEst.
  cboVEst.indice = cboCEst.indice;
  const std::string t = cboCEst.Texto();
  bool* flags[6] = {&d_.MCompVendDidi, &d_.MCompVendLT, &d_.MCompVendTRI,
                    &d_.MCompVendTopFund, &d_.MCompVendParab, &d_.MCompVendHiLo};
  for (int i = 0; i < 6; ++i) {
    if (t != NomeLista(i)) {
      *flags[i] = false;
      continue;
    }
    // At most one of the six flags stays set. Selecting a study that is not in the table, such as
    // a personal one, clears all of them, since its name matches no row.
    for (int j = 0; j < 6; ++j) *flags[j] = j == i;
    auto& f = d_.fVar4;
    switch (i) {
      // The study's current chart settings are copied into fVar4, with the moving-average periods
      // taken from index 1 to 3. The set depends on which kind of average the chart menu has on.
      case 0: {
        const auto& p = g_.mnuMMS1 ? g_.PMM : g_.PMME;
        f = {double(p[1]), double(p[2]), double(p[3]), 0};
        break;
      }
      case 1: f = {double(g_.LTend1), g_.LTend2, double(g_.LTend3), 0}; break;
      case 2: break;
      case 3: f = {double(g_.TopFund), 0, 0, 0}; break;
      // The two acceleration factors are passed as percentages: 0.02 becomes 2.
      case 4: f = {g_.AFs * 100, g_.AFm * 100, double(g_.SarSuave), 0}; break;
      case 5: f = {double(g_.HiLo), double(g_.HiLoRomp), 0, 0}; break;
    }
  }
  // The trigger depends on the name of the study in slot 3, so a new selection has to be judged
  // again.
  AjustaFlagDisparo();
}

void ModeloEstrategia::chkCEst_Click(int k) {
  // Slot 3 takes its study from the list, so its flags and parameters are refreshed before the
  // trigger is chosen; cboCEst_Click does both.
  if (k == 3) cboCEst_Click();
  else AjustaFlagDisparo();
}

void ModeloEstrategia::AjustaFlagDisparo() {
  // With this preference on, the trigger group is left open to the user and the selected option is
  // just highlighted; no automatic choice is made.
  if (LeConfig(kAplicacao, kSecaoPref, "LiberaFlag") == "on") {
    fraDISPHabilitado = true;
    fraDISPCor = kVerdeClaro;
    picCadVisivel = false;
    for (size_t k = 0; k < 3; ++k)
      optDisparo.fundo[k] = static_cast<int>(k) == optDisparo.selecionado ? kAmarelo : kSemCor;
    return;
  }
  // Remembers whether the caller had silenced events before this method raises the flag itself.
  // Once a trigger has been chosen the flag is left false, so a caller that needs silence
  // afterwards must set it again, as PosicaoDoEstudo and AbreMascaras do.
  const bool ignoravaNaEntrada = IgnoraEventos;
  std::string compra, venda;
  for (size_t k = 0; k < 4; ++k) {
    if (k == 3) {
      cboCEst.fundo = cboVEst.fundo = kBrancoCaixa;
      cboCEst.texto = cboVEst.texto = kSemCor;
    } else {
      chkCEst[k].fundo = chkVEst[k].fundo = kSemCor;
      chkCEst[k].texto = chkVEst[k].texto = kSemCor;
    }
    // The ticked slots become a string of digits: slots 0 and 2 give "02". Length and equality
    // then show whether one and the same study drives both sides.
    if (chkCEst[k].marcado) compra += std::to_string(k);
    if (chkVEst[k].marcado) venda += std::to_string(k);
  }
  fraDISPHabilitado = false;
  fraDISPCor = kRosaClaro;
  picCadVisivel = true;
  for (Cor& c : optDisparo.fundo) c = kSemCor;
  // Without a study on each side there is nothing to judge. The group stays locked, and the
  // selected option and IgnoraEventos are left as they were.
  if (compra.empty() || venda.empty()) return;
  IgnoraEventos = true;
  // The highlight is set here as well as in the option's rule, because the colours were just
  // cleared and Seleciona does nothing when k is already selected. The tag "A" records that the
  // choice was automatic.
  auto escolhe = [&](int k) {
    Seleciona(optDisparo, k);
    optDisparo.fundo[static_cast<size_t>(k)] = kAmarelo;
    lDISPTag = "A";
  };
  // Several studies on the buy side, or different studies on the two sides, use the next bar for
  // entry and exit. A single shared study goes on to be judged by its name.
  if (compra.size() > 1 || compra != venda) {
    escolhe(1);
  } else {
    const int k = compra[0] - '0';
    // The tooltip is used because the caption may be cut to 27 characters, which would spoil the
    // comparison by name.
    const std::string nome = k == 3 ? cboCEst.Texto() : chkCEst[static_cast<size_t>(k)].dica;
    bool manual = false;
    // A personal study carries ": " before its name. Its two-character code is stored under the
    // name without those marks: "10" selects option 1, "11" option 2 and "00" option 0, and
    // anything else leaves the choice to the user.
    if (ComecaCom(nome, ": ")) {
      std::string chave = nome;
      for (size_t p; (p = chave.find(": ")) != std::string::npos;) chave.erase(p, 2);
      const std::string cod = LeConfig(kAplicacao, "EstPersFlag", chave);
      if (cod == "10") escolhe(1);
      else if (cod == "11") escolhe(2);
      else if (cod == "00") escolhe(0);
      else manual = true;
    } else if (ComecaCom(nome, ". Varelux") || nome == NomeDoEstudo("DirezAvara") || nome == NomeDoEstudo("HiLo") ||
               nome == NomeDoEstudo("SAR")) {
      escolhe(0);
    } else if (nome == "Triângulo") {
      escolhe(2);
    } else {
      escolhe(1);
    }
    if (manual) {
      if (k == 3) {
        cboCEst.fundo = cboVEst.fundo = kVermelho;
        cboCEst.texto = cboVEst.texto = kBrancoCaixa;
      } else {
        chkCEst[static_cast<size_t>(k)].fundo = chkVEst[static_cast<size_t>(k)].fundo = kVermelho;
        chkCEst[static_cast<size_t>(k)].texto = chkVEst[static_cast<size_t>(k)].texto = kBrancoCaixa;
      }
      fraDISPHabilitado = true;
      fraDISPCor = kVerdeClaro;
      picCadVisivel = false;
      for (size_t i = 0; i < 3; ++i)
        optDisparo.fundo[i] = static_cast<int>(i) == optDisparo.selecionado ? kAmarelo : kSemCor;
      // The warning appears once per change to manual choice. The tag "M" set just below stops a
      // repeat, and a silenced caller, such as Abre, gets none.
      if (lDISPTag != "M" && !ignoravaNaEntrada)
        dlg_.Mensagem("Estudo Pessoal, escolha o Flag de Disparo correto manualmente.", "Advertência", BotoesMsg::Ok,
                      IconeMsg::Exclamacao);
      lDISPTag = "M";
    }
  }
  IgnoraEventos = false;
}

void ModeloEstrategia::optDisparo_Click(int k) {
  // Encodes the option in two flags: option 0 clears both, option 1 sets AlarmeNewBar alone and
  // option 2 sets both. Abre decodes them in the same way.
  for (size_t i = 0; i < 3; ++i) optDisparo.fundo[i] = static_cast<int>(i) == k ? kAmarelo : kSemCor;
  if (k == 1 || k == 2) {
    d_.AlarmeNewBar = true;
    d_.AlarmeNewBarEntr = k == 2;
    if (!IgnoraEventos)
      dlg_.Mensagem("Esta ação é válida para os alarmes, e-mails,\r\nsetas de compra e venda e robô.", "Informação",
                    BotoesMsg::Ok, IconeMsg::Informacao);
  } else {
    d_.AlarmeNewBarEntr = false;
    d_.AlarmeNewBar = false;
  }
}

// Refreshes everything that depends on the direction. The wording of the previous-bar stop also
// depends on the % or $ choice, so optPR_Click rebuilds the same two captions when that option
// changes.
void ModeloEstrategia::optOper_Click(int k) {
  const bool vendido = k == 1;
  const bool pct = optPR.selecionado == 0;
  optStop.legendas[0] = pct ? "% fixo" : "$ fixo";
  optStop.legendas[1] = std::string(pct ? "%" : "$") + (vendido ? " da máxima anterior" : " da mínima anterior");
  lblCompraCor = vendido ? kVermelho : kVerde;
  lblVendaCor = vendido ? kVerde : kVermelho;
  for (size_t i = 0; i < 4; ++i) {
    // A red background marks a study whose trigger must be chosen by hand. It keeps white text,
    // which the direction colours would make hard to read.
    if (chkCEst[i].fundo == kVermelho) {
      chkCEst[i].texto = chkVEst[i].texto = kBrancoCaixa;
    } else {
      chkCEst[i].texto = lblCompraCor;
      chkVEst[i].texto = lblVendaCor;
    }
  }
  d_.CV = k;
}

void ModeloEstrategia::chkAtenue_Click() {
  // A disabled box changes nothing, so Abre enables the box before ticking it.
  if (!chkAtenue.habilitado) return;
  if (!chkAtenue.marcado) {
    txtAtenue.habilitado = false;
    txtAtenue.fundo = kCinzaCaixa;
    txtAtenue.texto = "0";
    d_.Atenue = 0;
    return;
  }
  txtAtenue.habilitado = true;
  txtAtenue.fundo = kBrancoCaixa;
  // Brings a stored value from outside the range, such as the -20 that marks the attenuator as
  // off, back to 0 when it is switched on.
  if (d_.Atenue < -10 || d_.Atenue > 10) d_.Atenue = 0;
  txtAtenue.texto = FormataNumero(d_.Atenue, 0, true);
}

void ModeloEstrategia::txtAtenue_LostFocus() {
  // Replaces an unusable text before CompletaDefinicao reads it; the limits -10 and 10 are
  // themselves accepted.
  const auto v = Numero(txtAtenue.texto);
  if (!v || *v < -10 || *v > 10) txtAtenue.texto = "0";
}

void ModeloEstrategia::chkCV_Click(int k) {
  Caixa& c = chkCV[static_cast<size_t>(k)];
  // While the robot is on, neither side of the alarm can be cleared. Ticking the box again runs
  // this rule a second time, now with the box set, and that inner call writes the flag.
  if (chkOrd.marcado && !c.marcado) {
    Marca(c, true);
    return;
  }
  (k == 0 ? d_.AlarmeC : d_.AlarmeV) = c.marcado;
}

// ---------------------------------------------------------------------------
// Stops and exits.

void ModeloEstrategia::chkStop_Click() {
  // AbreStops ticks the box with events silenced and fills the controls itself, so this rule must
  // not overwrite the stored stop in the meantime.
  if (IgnoraEventos) return;
  if (chkStop.marcado) {
    d_.booStop = true;
    d_.booStopPR = optPR.selecionado == 1;
    chkLG[0].habilitado = chkLG[1].habilitado = true;
    txtStop2.habilitado = true;
    txtStop2.fundo = kBrancoCaixa;
    chkUnico.habilitado = true;
    if (d_.booStopL) {
      chkLG[1].habilitado = true;
      Marca(chkLG[1], true);
      txtStop1.habilitado = true;
      txtStop1.fundo = kBrancoCaixa;
      txtStop1.texto = N2(d_.Stop1);
    }
    if (d_.booStopG) {
      Marca(chkLG[0], true);
      txtStop0.habilitado = true;
      txtStop0.fundo = kBrancoCaixa;
      txtStop0.texto = N2(d_.Stop0);
    }
    txtStop2.texto = N2(d_.Stop2);
    for (size_t i = 0; i < 4; ++i) optStop.habilitado[i] = true;
    optPR.habilitado = {true, true};
    // Ticking the switch starts at the last option. It is assigned directly and its rule called by
    // hand, since Seleciona would skip the rule if option 3 was already selected.
    optStop.selecionado = 3;
    optStop_Click(3);
    chkStopBarras.habilitado = chkOperDia.habilitado = true;
    chkSLGDiario[0].habilitado = chkSLGDiario[1].habilitado = true;
    return;
  }
  // The boxes are cleared through Marca so that each rule also drops its flag in the definition,
  // and they are disabled only afterwards.
  Marca(chkLG[0], false);
  chkLG[0].habilitado = false;
  Marca(chkLG[1], false);
  chkLG[1].habilitado = false;
  for (CaixaTexto* t : {&txtStop0, &txtStop1, &txtStop2}) {
    t->habilitado = false;
    t->fundo = kCinzaCaixa;
    t->texto = N2(0);
  }
  chkUnico.habilitado = false;
  for (size_t i = 0; i < 4; ++i) optStop.habilitado[i] = false;
  optPR.habilitado = {false, false};
  Marca(chkStopBarras, false);
  chkStopBarras.habilitado = false;
  cboStopBarras.indice = 0;
  cboStopBarras.habilitado = false;
  Marca(chkOperDia, false);
  chkOperDia.habilitado = false;
  cboOperDia.indice = 0;
  cboOperDia.habilitado = false;
  Marca(chkSLGDiario[0], false);
  chkSLGDiario[0].habilitado = false;
  Marca(chkSLGDiario[1], false);
  chkSLGDiario[1].habilitado = false;
  for (CaixaTexto* t : {&txtStopDiario0, &txtStopDiario1}) {
    t->habilitado = false;
    t->fundo = kCinzaCaixa;
  }
  // Must stay last. While one box of a pair is cleared the other may still be ticked, and the
  // rules chkLG_Click and chkSLGDiario_Click then set booStop to true again.
  d_.booStop = false;
}

// Each option allows its own controls: option 0 the gain and loss boxes, option 1 the previous-bar
// value and the single-exit box, and options 2 and 3 none of them.
void ModeloEstrategia::optStop_Click(int k) {
  if (IgnoraEventos || !optStop.Habilitada(k)) return;
  d_.opStop = k;
  auto desliga = [](CaixaTexto& t, bool zera) {
    t.habilitado = false;
    t.fundo = kCinzaCaixa;
    if (zera) t.texto = N2(0);
  };
  if (k == 0) {
    chkLG[1].habilitado = chkLG[0].habilitado = true;
    if (d_.booStopL) {
      Marca(chkLG[1], true);
      txtStop1.habilitado = true;
      txtStop1.fundo = kBrancoCaixa;
      txtStop1.texto = N2(d_.Stop1);
    }
    if (d_.booStopG) {
      Marca(chkLG[0], true);
      txtStop0.habilitado = true;
      txtStop0.fundo = kBrancoCaixa;
      txtStop0.texto = N2(d_.Stop0);
    }
    desliga(txtStop2, true);
    chkUnico.habilitado = false;
    return;
  }
  if (k == 1) {
    txtStop2.habilitado = true;
    txtStop2.fundo = kBrancoCaixa;
    txtStop2.texto = N2(d_.Stop2);
    chkUnico.habilitado = true;
  } else {
    desliga(txtStop2, true);
    chkUnico.habilitado = false;
  }
  desliga(txtStop0, true);
  desliga(txtStop1, true);
  // The boxes are disabled but keep their ticks. CompletaDefinicao therefore looks at the selected
  // option as well, and clears gain and loss unless option 0 is chosen.
  chkLG[0].habilitado = chkLG[1].habilitado = false;
}

// Changes the captions only; booStopPR is taken from this group when a stop is ticked or the
// strategy is applied.
void ModeloEstrategia::optPR_Click(int k) {
  const bool vendido = optOper.selecionado == 1;
  optStop.legendas[0] = k == 0 ? "% fixo" : "$ fixo";
  optStop.legendas[1] = std::string(k == 0 ? "%" : "$") + (vendido ? " da máxima anterior" : " da mínima anterior");
}

// Rebuilds both sides from the two boxes on each call. Setting one box therefore also clears the
// flag of the other if that one is not ticked.
void ModeloEstrategia::chkLG_Click() {
  if (IgnoraEventos) return;
  if (!chkLG[0].marcado && !chkLG[1].marcado) {
    d_.booStopL = d_.booStopG = false;
    for (CaixaTexto* t : {&txtStop0, &txtStop1}) {
      t->habilitado = false;
      t->fundo = kCinzaCaixa;
      t->texto.clear();
    }
    return;
  }
  for (int i = 0; i < 2; ++i) {
    CaixaTexto& t = i == 0 ? txtStop0 : txtStop1;
    bool& flag = i == 0 ? d_.booStopG : d_.booStopL;
    double& valor = i == 0 ? d_.Stop0 : d_.Stop1;
    if (chkLG[static_cast<size_t>(i)].marcado) {
      d_.booStop = true;
      d_.booStopPR = optPR.selecionado == 1;
      flag = true;
      t.habilitado = true;
      t.fundo = kBrancoCaixa;
      // An empty or unreadable text becomes zero first, so the optional read on the next line
      // holds a value.
      if (!Numero(t.texto)) t.texto = N2(0);
      valor = *Numero(t.texto);
    } else {
      flag = false;
      t.habilitado = false;
      t.fundo = kCinzaCaixa;
      t.texto.clear();
    }
  }
}

void ModeloEstrategia::txtStop_LostFocus(int k) {
  LeCaixaValor(k == 0 ? txtStop0 : k == 1 ? txtStop1 : txtStop2, 2, k == 0 ? d_.Stop0 : k == 1 ? d_.Stop1 : d_.Stop2);
}

void ModeloEstrategia::chkStopBarras_Click() {
  if (chkStopBarras.marcado) {
    cboStopBarras.habilitado = true;
    d_.StopBarras = true;
    // The list starts at 1, so a stored 5 selects index 4. A count outside 1 to 99 leaves the
    // selection as it was.
    if (d_.StopBarrasN >= 1 && d_.StopBarrasN <= 99) cboStopBarras.indice = d_.StopBarrasN - 1;
  } else {
    cboStopBarras.habilitado = false;
    cboStopBarras.indice = 0;
    d_.StopBarras = false;
  }
}

void ModeloEstrategia::cboStopBarras_LostFocus() {
  // With no item selected there is no number to convert, and stoi would throw on an empty text.
  if (!cboStopBarras.habilitado || cboStopBarras.indice < 0) return;
  d_.StopBarrasN = std::stoi(cboStopBarras.Texto());
}

// ---------------------------------------------------------------------------
// Day trade, daily stops and operations per day.

bool ModeloEstrategia::Intraday() const { return g_.periodo == "Intraday"; }

// Runs in three ways. On an intraday chart a tick is accepted with a warning. On other charts it
// is undone through Marca, which comes back here with the box clear. A cleared box may first ask
// about the daily limits that depend on it.
void ModeloEstrategia::chkDayTrade_Click() {
  if (chkDayTrade.marcado) {
    cboDT.habilitado = true;
    if (Intraday()) {
      if (!IgnoraEventos) {
        dlg_.Mensagem(
            "Atenção! Esta opção DEPENDE que haja negócios na última barra\r\n"
            "do dia, pois o fechamento do day-trade é realizado no primeiro\r\n"
            "negócio da última barra teórica do dia (não inclui o After).\r\n\r\n"
            "Exemplo: Com o pregão terminando às 16h55, a última barra de\r\n"
            "5 min de PETR4 começa às 16h50. O primeiro negócio realizado\r\n"
            "entre 16h50 e 16h55 dispara o sinal de encerramento do day-\r\n"
            "-trade em um gráfico de 5 min.\r\n\r\n"
            "Se não houver negócio entre 16h50 e 16h55 no gráfico de PETR4\r\n"
            "de 5 min, o day-trade NÃO SERÁ encerrado.",
            "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
      }
      d_.filtros.booDayTrade = true;
      // The time is left alone while events are silenced, because Abre and PerguntaM4 set or look
      // up hDayTrade themselves.
      if (!IgnoraEventos && cboDT.indice >= 0) d_.filtros.hDayTrade = cboDT.dados[static_cast<size_t>(cboDT.indice)];
      return;
    }
    // PerguntaM4 silences events but still wants this refusal shown, hence the second condition.
    if (!IgnoraEventos || m4NaoIntraday_)
      dlg_.Mensagem("Esta opção só é válida em gráficos Intraday.", "Advertência", BotoesMsg::Ok,
                    IconeMsg::Exclamacao);
    Marca(chkDayTrade, false);
    return;
  }
  // The question is skipped during the refusal started by PerguntaM4, where the box was never
  // accepted and there is nothing to confirm.
  if (!m4NaoIntraday_ && (chkOperDia.marcado || chkSLGDiario[0].marcado || chkSLGDiario[1].marcado)) {
    const RespostaMsg r = dlg_.Mensagem(
        "As funções de Stop Gain/Loss Diário e para Limitar o número de\r\n"
        "operações por dia dependem deste flag ativo.\r\n\r\n"
        "Tem certeza que deseja desligar todas estas funções?",
        "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta, 1);
    if (r != RespostaMsg::Sim) {
      // Ticks the box again without the intraday warning; the stored time is kept because events
      // are silenced.
      IgnoraEventos = true;
      Marca(chkDayTrade, true);
      IgnoraEventos = false;
      return;
    }
    // Silenced, so chkSLGDiario_Click would return at once. The daily boxes, their flags and their
    // texts are therefore cleared by hand, while chkOperDia_Click ignores the flag and does its
    // own clearing.
    IgnoraEventos = true;
    Marca(chkOperDia, false);
    chkSLGDiario[0].marcado = chkSLGDiario[1].marcado = false;
    d_.booStopDiarioG = d_.booStopDiarioL = false;
    for (CaixaTexto* t : {&txtStopDiario0, &txtStopDiario1}) {
      t->habilitado = false;
      t->fundo = kCinzaCaixa;
      t->texto.clear();
    }
    IgnoraEventos = false;
  }
  d_.filtros.booDayTrade = false;
  d_.filtros.hDayTrade = 0;
  cboDT.habilitado = false;
}

// M4: the daily exits need day trade. On a chart that is not intraday the
// day-trade box refuses with M2 and the exit stays off, where the old rule
// switched it on behind a clear day-trade box and asked M3 for ever.
bool ModeloEstrategia::PerguntaM4() {
  // With day trade already on, nothing is asked and the caller may go on.
  if (d_.filtros.booDayTrade) return true;
  const RespostaMsg r = dlg_.Mensagem(
      "Para usar este Stop é preciso ativar a função Day-Trade.\r\n\r\nDeseja fazer isso agora?", "Pergunta",
      BotoesMsg::SimNao, IconeMsg::Pergunta, 1);
  if (r != RespostaMsg::Sim) return false;
  if (!Intraday()) {
    // The tick below makes chkDayTrade_Click show its refusal and clear the box again. The two
    // flags are lowered right after, so later clicks behave normally.
    m4NaoIntraday_ = true;
    IgnoraEventos = true;
    Marca(chkDayTrade, true);
    IgnoraEventos = false;
    m4NaoIntraday_ = false;
    return false;
  }
  IgnoraEventos = true;
  Marca(chkDayTrade, true);
  IgnoraEventos = false;
  d_.filtros.booDayTrade = true;
  // Matches the value of the list item "Na última barra do dia". It is set here because the
  // silenced rule does not take the time from the list.
  d_.filtros.hDayTrade = 9999;
  return true;
}

void ModeloEstrategia::chkSLGDiario_Click() {
  if (IgnoraEventos) return;
  if (!chkSLGDiario[0].marcado && !chkSLGDiario[1].marcado) {
    d_.booStopDiarioL = d_.booStopDiarioG = false;
    for (CaixaTexto* t : {&txtStopDiario0, &txtStopDiario1}) {
      t->habilitado = false;
      t->fundo = kCinzaCaixa;
      t->texto.clear();
    }
    return;
  }
  // Gain is handled before loss, and both sides are rewritten from their boxes. A refused day
  // trade ends the loop, so the other side is not looked at.
  for (int i = 0; i < 2; ++i) {
    CaixaTexto& t = i == 0 ? txtStopDiario0 : txtStopDiario1;
    bool& flag = i == 0 ? d_.booStopDiarioG : d_.booStopDiarioL;
    double& valor = i == 0 ? d_.StopDiario0 : d_.StopDiario1;
    if (chkSLGDiario[static_cast<size_t>(i)].marcado) {
      if (!PerguntaM4()) {
        if (!Intraday()) {
          chkSLGDiario[static_cast<size_t>(i)].marcado = false;
        }
        return;
      }
      d_.booStop = true;
      d_.booStopPR = optPR.selecionado == 1;
      flag = true;
      t.habilitado = true;
      t.fundo = kBrancoCaixa;
      // As for the other stops, unreadable text becomes zero before it is read.
      if (!Numero(t.texto)) t.texto = N2(0);
      valor = *Numero(t.texto);
    } else {
      flag = false;
      t.habilitado = false;
      t.fundo = kCinzaCaixa;
      t.texto.clear();
    }
  }
}

void ModeloEstrategia::txtStopDiario_LostFocus(int k) {
  LeCaixaValor(k == 0 ? txtStopDiario0 : txtStopDiario1, 2, k == 0 ? d_.StopDiario0 : d_.StopDiario1);
}

void ModeloEstrategia::chkOperDia_Click() {
  if (chkOperDia.marcado) {
    if (!PerguntaM4()) {
      // On a chart that is not intraday the box is cleared directly, so the rule does not run
      // again for the refused tick.
      if (!Intraday()) chkOperDia.marcado = false;
      return;
    }
    d_.booStop = true;
    cboOperDia.habilitado = true;
    d_.filtros.OperDia = true;
    if (d_.filtros.OperDiaN >= 1 && d_.filtros.OperDiaN <= 99) cboOperDia.indice = d_.filtros.OperDiaN - 1;
    return;
  }
  cboOperDia.habilitado = false;
  cboOperDia.indice = 0;
  d_.filtros.OperDia = false;
}

void ModeloEstrategia::cboOperDia_LostFocus() {
  if (!cboOperDia.habilitado || cboOperDia.indice < 0) return;
  d_.filtros.OperDiaN = std::stoi(cboOperDia.Texto());
}

// ---------------------------------------------------------------------------
// Costs, test period and history depth.

void ModeloEstrategia::chkCorret_Click() {
  // When costs are off the boxes show zero, but CorretF and CorretP keep their values. Ticking the
  // box again brings them back, and the LostFocus checks skip disabled boxes and so do not
  // overwrite them.
  d_.booCorret = chkCorret.marcado;
  for (CaixaTexto* t : {&txtFixo, &txtPercent}) {
    t->habilitado = chkCorret.marcado;
    t->fundo = chkCorret.marcado ? kBrancoCaixa : kCinzaCaixa;
  }
  txtFixo.texto = FormataNumero(chkCorret.marcado ? d_.CorretF : 0, 2, true);
  txtPercent.texto = FormataNumero(chkCorret.marcado ? d_.CorretP : 0, 3, true);
}

void ModeloEstrategia::txtFixo_LostFocus() { LeCaixaValor(txtFixo, 2, d_.CorretF); }

void ModeloEstrategia::txtPercent_LostFocus() { LeCaixaValor(txtPercent, 3, d_.CorretP); }

void ModeloEstrategia::SelecionaData(SeletorData& s, const std::string& amd) {
  // A date part that cannot be set leaves the picker as it was.
  if (amd.size() == 8 && std::all_of(amd.begin(), amd.end(), [](char c) { return c >= '0' && c <= '9'; }))
    s.amd = amd;
}

void ModeloEstrategia::chkData_Click() {
  if (!chkData.marcado) {
    // booData covers both limits, so it goes off when neither box is ticked.
    if (!chkDataF.marcado) d_.booData = false;
    dtpData.habilitado = false;
    SelecionaData(dtpData, g_.D0);
    return;
  }
  d_.booData = true;
  dtpData.habilitado = true;
  // With no start date stored, the test period begins 180 days before today.
  if (d_.DataEst.empty()) d_.DataEst = DiasAntes(relogio_, 180);
  SelecionaData(dtpData, d_.DataEst);
}

void ModeloEstrategia::chkDataF_Click() {
  if (!chkDataF.marcado) {
    // The text "99999999" means that no end date is set. It sorts after any real date in
    // year-month-day order.
    if (!chkData.marcado) d_.booData = false;
    else d_.DataEstF = "99999999";
    dtpDataF.habilitado = false;
    SelecionaData(dtpDataF, g_.D0);
    return;
  }
  d_.booData = true;
  dtpDataF.habilitado = true;
  // Ticking the box with no end date stored starts from the date of the last bar.
  if (d_.DataEstF.empty() || d_.DataEstF == "99999999") d_.DataEstF = AMD(DataFinal);
  SelecionaData(dtpDataF, d_.DataEstF);
}

// A picked date kept inside the loaded bars: one before the first bar moves
// there (with a warning on daily, weekly and monthly charts, by the bars in
// view), one after the last moves there silently. `lado` is "inicial" or
// "final"; with `livre` (the start date while MLP is on) it stays as picked.
void ModeloEstrategia::ChecaDataEscolhida(SeletorData& s, const char* lado, bool livre) {
  if (livre) return;
  const std::string lo = AMD(DataIni), hi = AMD(DataFinal);
  // Dates are year, month and day as eight digits, so comparing the strings compares the dates. An
  // empty limit is skipped.
  if (!lo.empty() && s.amd < lo) {
    if (g_.periodo.rfind("I", 0) != 0) {
      const std::string l = lado;
      if (g_.diasVisiveis >= 750)
        dlg_.Mensagem("Data " + l + " menor que a data mais antiga do gráfico.", "Advertência", BotoesMsg::Ok,
                      IconeMsg::Exclamacao);
      else
        dlg_.Mensagem("Data " + l + " menor que a data mais antiga carregada,\r\nvolte o ZOOM para mais de 750 barras "
                      "no gráfico e\r\ntente novamente.\r\n\r\nNo momento utilizando data " + l + " em " +
                          DataIni + ".",
                      "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    }
    s.amd = lo;
  }
  if (!hi.empty() && s.amd > hi) s.amd = hi;
}

void ModeloEstrategia::dtpData_Change() {
  if (!dtpData.habilitado) return;
  // The start date stays as picked while MLP is on, even when it lies before the loaded bars.
  ChecaDataEscolhida(dtpData, "inicial", chkMLP.marcado);
  d_.DataEst = dtpData.amd;
}

void ModeloEstrategia::dtpDataF_Change() {
  if (!dtpDataF.habilitado) return;
  ChecaDataEscolhida(dtpDataF, "final", false);
  // AbreDatas can enable this picker while its box is clear; the date is then corrected on screen
  // but not stored as an end date.
  if (chkDataF.marcado) d_.DataEstF = dtpDataF.amd;
}

// ---------------------------------------------------------------------------
// Capital and quantity; minimum quantity and factor.

std::string ModeloEstrategia::ChaveSimbolo() const { return SimboloParaArquivo(g_.simbolo); }

// Saves the capital per symbol as a whole number and shows it formatted. Text that is not a number
// is replaced by 10000 on screen, and the saved value stays untouched.
void ModeloEstrategia::txtAplica_LostFocus() {
  if (const auto v = Numero(txtAplica.texto)) {
    if (const std::string s = ChaveSimbolo(); !s.empty())
      GravaConfig(kAplicacao, "LastAplic", s, TextoNumero(Par(*v)));
    txtAplica.texto = FormataNumero(*v, 0, true);
  } else {
    txtAplica.texto = FormataNumero(10000, 0, true);
  }
}

double ModeloEstrategia::Capital() {
  // Runs the box's own check first, so a figure typed without leaving the box counts and the
  // returned capital is the one displayed.
  txtAplica_LostFocus();
  return Numero(txtAplica.texto).value_or(10000);
}

void ModeloEstrategia::chkLote_Click() {
  if (chkLote.marcado) {
    if (g_.titulo.find("(BMF)") != std::string::npos) {
      // Cleared directly, not through Marca, so the refusal does not run this rule again before
      // its message is shown.
      chkLote.marcado = false;
      txtLote.habilitado = true;
      dlg_.Mensagem("Esta função não se aplica à BM&F.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
      return;
    }
    txtLote.habilitado = false;
    txtLote.texto = "0";
    return;
  }
  txtLote.habilitado = true;
}

void ModeloEstrategia::txtLote_LostFocus() {
  if (g_.simbolo == "IBOV") LoteMin = 1;
  bool ajustado = false;
  const auto v = Numero(txtLote.texto);
  // Zero is accepted while the box is disabled or the quantity follows the capital, since
  // chkLote_Click writes "0" there. In the other cases the number is raised to the minimum and
  // brought to whole lots.
  if (!(v && *v == 0 && (!txtLote.habilitado || chkLote.marcado))) {
    double q = v ? *v : LoteMin;
    if (!v || q < LoteMin) {
      q = LoteMin;
      ajustado = true;
    }
    const double quociente = q / LoteMin;
    // Compares the number of lots, to two decimals, with its rounding. With a minimum of 100, 250
    // is 2.5 lots, rounds to the even 2 and becomes 200, and 300 passes unchanged.
    if (std::round(quociente * 100) / 100 != Par(quociente)) {
      q = Par(quociente) * LoteMin;
      ajustado = true;
    }
    txtLote.texto = TextoNumero(q);
  }
  const double valor = Numero(txtLote.texto).value_or(0);
  if (const std::string s = ChaveSimbolo(); !s.empty()) GravaConfig(kAplicacao, "LastLote", s, TextoNumero(valor));
  // The quantity the box shows is the one the reports use, however large
  // (a 16-bit field kept the previous one above 32.767 and the report then
  // disagreed with the box).
  if (std::abs(Par(valor)) <= 2e9) d_.LoteMeu = static_cast<int>(Par(valor));
  // The adjustment is reported after LoteMeu is set, so the message shows the quantity in force;
  // MudaW suppresses it.
  if (ajustado && !MudaW)
    dlg_.Mensagem("Lote ajustado para: " + std::to_string(d_.LoteMeu), "Lote Ajustado", BotoesMsg::Ok,
                  IconeMsg::Informacao);
}

void ModeloEstrategia::QuantidadeEFator() {
  // A quantity held by the definition takes precedence over the one that AbreValoresDoSimbolo read
  // from the settings.
  if (d_.LoteMeu >= 1) txtLote.texto = std::to_string(d_.LoteMeu);
  FatorELoteDoTitulo(g_.titulo, FatorAtivo, LoteMin);
  lblFator = "Fator: " + TextoNumero(FatorAtivo);
  lblLote = "Lote Min: " + std::to_string(LoteMin);
  const auto v = Numero(txtLote.texto);
  if (!v) txtLote.texto = std::to_string(LoteMin);
  else if (*v < LoteMin && txtLote.habilitado) txtLote.texto = std::to_string(LoteMin);
  // Saved before chkLote may be ticked below. Its rule puts "0" in the box, and the number worth
  // remembering would be lost if the order were reversed.
  if (const auto q = Numero(txtLote.texto); q && !ChaveSimbolo().empty())
    GravaConfig(kAplicacao, "LastLote", ChaveSimbolo(), TextoNumero(*q));
  if (LeConfig(kAplicacao, kSecaoPref, "LoteBovespa").empty() && g_.titulo.find("(BMF)") == std::string::npos)
    Marca(chkLote, true);
}

// ---------------------------------------------------------------------------
// Alarms, e-mail, robot.

void ModeloEstrategia::chkAlarme_Click() {
  // Switching the alarm off takes everything that depends on it along: robot, both sides, sounds
  // and e-mail.
  if (!chkAlarme.marcado) {
    d_.Alarme = d_.AlarmeC = d_.AlarmeV = false;
    chkOrd.habilitado = false;
    // The robot goes off before the two sides, because chkCV_Click ticks a side again for as long
    // as chkOrd is ticked.
    Marca(chkOrd, false);
    cmdConfigHabilitado = false;
    for (Caixa& c : chkCV) {
      Marca(c, false);
      c.habilitado = false;
    }
    d_.AlarmeC = d_.AlarmeV = false;
    for (CaixaTexto& t : txtSom) t.habilitado = false;
    somHabilitado = false;
    chkEmail.habilitado = false;
    Marca(chkEmail, false);
    return;
  }
  d_.Alarme = true;
  for (Caixa& c : chkCV) c.habilitado = true;
  for (CaixaTexto& t : txtSom) t.habilitado = true;
  somHabilitado = true;
  // Under a rental link, active now or when the window opened, the robot's box and its settings
  // button stay disabled.
  if (!g_.AluguelAtivo && !AluguelJanela) {
    chkOrd.habilitado = true;
    cmdConfigHabilitado = true;
  }
  chkEmail.habilitado = true;
}

void ModeloEstrategia::chkOrd_Click() {
  if (!chkOrd.marcado) {
    IgnoraEventos = false;
    // Switching the robot off reaches the chart at once.
    pedidos_.desligaRobo = true;
    d_.RbtOK = false;
    return;
  }
  // A tick made by code ends here and uses up the flag, so neither the router nor the robot's
  // settings are opened. Callers that need silence for longer set it again.
  if (IgnoraEventos) {
    IgnoraEventos = false;
    return;
  }
  if (ProcuraProcessoExato("rzq.exe") <= 0) pedidos_.abreRoteador = true;
  cmdConfig_Click();
}

// The router counts as running by its exact name, not by any process whose
// name merely holds it.
void ModeloEstrategia::cmdConfig_Click() {
  // With the router running, the robot's settings are requested and both sides are switched on.
  // Otherwise a message is shown and the router is requested; this method itself starts nothing.
  if (ProcuraProcessoExato("rzq.exe") > 0) {
    // Without the flag, ticking the box from here would run chkOrd_Click, which calls this method
    // again.
    IgnoraEventos = true;
    Marca(chkOrd, true);
    IgnoraEventos = false;
    // The sides are ticked with events on, so that chkCV_Click stores AlarmeC and AlarmeV.
    Marca(chkCV[0], true);
    Marca(chkCV[1], true);
    pedidos_.abreConfigRobo = true;
    return;
  }
  dlg_.Mensagem("O roteador de ordens será aberto agora.\r\n\r\nFaça o login e informe a Assinatura Digital\r\n"
                "dentro da Boleta.",
                "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
  pedidos_.abreRoteador = true;
}

void ModeloEstrategia::chkEmail_Click() {
  const bool l = chkEmail.marcado;
  if (l) {
    // A name starting with ". Varelux" in the list or in one of the three pane captions is enough
    // to refuse e-mail alerts. AbreEmails makes the same test when the window opens.
    bool varelux = ComecaCom(cboCEst.Texto(), ". Varelux");
    for (size_t k = 0; k < 3; ++k) varelux = varelux || ComecaCom(chkCEst[k].legenda, ". Varelux");
    if (varelux) {
      dlg_.Mensagem("Não são permitidos Alertas por e-mail com o estudo Varelux.", "Advertência", BotoesMsg::Ok,
                    IconeMsg::Exclamacao);
      // Clearing the box comes back to this rule, whose other branch clears and disables both
      // sides; the outer call then has nothing left to do.
      Marca(chkEmail, false);
      return;
    }
  } else {
    Marca(chkCEmail, false);
    Marca(chkVEmail, false);
  }
  chkCEmail.habilitado = chkVEmail.habilitado = l;
  txtCEmail.habilitado = txtVEmail.habilitado = l;
  emailHabilitado = l;
}

void ModeloEstrategia::chkEmailLado_Click(bool compra) {
  // Only informs the user. The two side flags reach the definition in CompletaDefinicao.
  if ((compra ? chkCEmail : chkVEmail).marcado && !IgnoraEventos)
    dlg_.Mensagem("Uma cópia da mensagem será enviada ao seu e-mail principal:\r\n\r\n" + g_.Log_Email +
                      "\r\n\r\ne outra cópia será enviada ao e-mail digitado nesta tela (opcional).",
                  "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
}

void ModeloEstrategia::txtEmail_LostFocus(bool compra) {
  CaixaTexto& t = compra ? txtCEmail : txtVEmail;
  // Lower case, no accents and no blanks, so that the stored address and the form test use the
  // same plain text. An empty box falls back to the account's own address.
  std::string e = Minusculas(TiraAcentos(t.texto));
  std::erase(e, ' ');
  t.texto = e;
  if (e.empty()) {
    t.texto = g_.Log_Email;
    return;
  }
  if (!EmailValido(e)) {
    // The tag "1" marks a refused address; cmdTexto_Click and LinhaTesteEmail read it and stop.
    t.tag = "1";
    const std::string lado = compra ? "Compra" : "Venda";
    dlg_.Mensagem("E-mail inválido no sinal de " + lado + ".", "E-mail inválido - " + lado, BotoesMsg::Ok,
                  IconeMsg::Critico);
  } else {
    t.tag.clear();
  }
}

void ModeloEstrategia::cmdTexto_Click(bool compra) {
  // The button toggles the panel. Closing it this way drops what was typed, since the text is
  // taken over in cmdEmailOK_Click.
  if (fraEmailVisivel) {
    fraEmailVisivel = false;
    return;
  }
  txtEmail_LostFocus(compra);
  if ((compra ? txtCEmail : txtVEmail).tag == "1") return;
  // Remembers which side is being edited, so that cmdEmailOK_Click returns the text to the right
  // message.
  cmdEmailOKTag = compra ? "C" : "V";
  txtEmailTXT.clear();
  // The message is kept on one line, with "|" for each line break, and is expanded here for
  // editing.
  for (char c : compra ? TextoCEmail : TextoVEmail) txtEmailTXT += c == '|' ? std::string("\r\n") : std::string(1, c);
  fraEmailVisivel = true;
}

int ModeloEstrategia::CaracteresRestantes() const {
  int n = 0;
  for (size_t i = 0; i < txtEmailTXT.size(); ++i) {
    const auto c = static_cast<unsigned char>(txtEmailTXT[i]);
    if ((c & 0xC0) == 0x80) continue;  // one character, however many bytes
    // A CR LF pair counts as two characters. An "é" followed by CR LF is four bytes but three
    // characters, which leaves 247 of the 250; the result goes negative when the text is too long.
    if (c == '\r' && i + 1 < txtEmailTXT.size() && txtEmailTXT[i + 1] == '\n') {
      n += 2;
      ++i;
      continue;
    }
    ++n;
  }
  return 250 - n;
}

void ModeloEstrategia::cmdEmailOK_Click() {
  fraEmailVisivel = false;
  std::string t;
  for (size_t i = 0; i < txtEmailTXT.size(); ++i) {
    if (txtEmailTXT[i] == '\r' && i + 1 < txtEmailTXT.size() && txtEmailTXT[i + 1] == '\n') {
      t += '|';
      ++i;
    } else if (txtEmailTXT[i] == '\n') {
      // A bare LF is a line break too, so either form is stored as one "|".
      t += '|';
    } else {
      t += txtEmailTXT[i];
    }
  }
  (cmdEmailOKTag == "C" ? TextoCEmail : TextoVEmail) = TiraAcentos(t);
}

// Builds one comma-separated line: token, address, TC or TV, symbol, TESTE and the message.
// Returns nothing when the address fails its check, so no test is sent for it.
std::optional<std::string> ModeloEstrategia::LinhaTesteEmail(bool compra, const std::string& token) {
  txtEmail_LostFocus(compra);
  const CaixaTexto& t = compra ? txtCEmail : txtVEmail;
  if (t.tag == "1") return std::nullopt;
  std::string texto;
  // Blanks become the UTF-8 non-breaking space, bytes C2 A0, which leaves no ordinary blank in the
  // message part of the line.
  for (char c : compra ? TextoCEmail : TextoVEmail) texto += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
  return token + "," + t.texto + "," + (compra ? "TC" : "TV") + "," + g_.simbolo + ",TESTE," + texto;
}

void ModeloEstrategia::cmdProc_Click(int k) {
  bool varelux = ComecaCom(cboCEst.Texto(), ". Varelux");
  for (size_t i = 0; i < 3; ++i) varelux = varelux || ComecaCom(chkCEst[i].legenda, ". Varelux");
  if (varelux)
    dlg_.Mensagem("Apenas sons (*.wav) podem ser alarmes para o estudo Varelux.", "Informação: Varelux", BotoesMsg::Ok,
                  IconeMsg::Informacao);
  // The system's media folders of the other platform do not exist here: the
  // dialog starts in the program's own "Sons".
  const std::string pasta = PastaPrograma() + "/Sons";
  std::string escolhido;
  // The dialog comes back until the user cancels, names an existing file or gives an http or https
  // address.
  for (;;) {
    escolhido = dlg_.AbreArquivo("", "Arquivos de Som (*.wav)|*.wav|Todos os arquivos (*.*)|*.*", pasta);
    if (escolhido.empty()) return;  // cancelled: box and setting keep their text
    const std::string minusculo = Minusculas(escolhido.substr(escolhido.find_last_of("/\\") + 1));
    if (ComecaCom(Minusculas(escolhido), "http://") || ComecaCom(Minusculas(escolhido), "https://") ||
        ComecaCom(minusculo, "http://") || ComecaCom(minusculo, "https://") || ExisteArquivo(escolhido))
      break;
  }
  txtSom[static_cast<size_t>(k)].texto = escolhido;
  // The key joins the window number, the side and Tag1. AbreAlarme builds the same key to read the
  // file back, so both must change together.
  GravaConfig(kAplicacao, kSecaoPref,
              std::to_string(g_.NumJanela) + "-SomEstrat" + std::to_string(k) + std::to_string(Tag1), escolhido);
}

// ---------------------------------------------------------------------------
// MLP contracts.

std::string ModeloEstrategia::ArquivoContratos() const {
  return PastaPrograma() + "/mlp_" + std::to_string(g_.NumJanela) + ".dat";
}

namespace {

std::string TextoDosMarcados(const std::vector<ContratoMLP>& l) {
  std::string t;
  for (const ContratoMLP& c : l)
    if (c.marcado) t += c.codigo + "\r\n";
  return t;
}

// Exclusions are stored, not inclusions: a contract without a setting counts as ticked, and so
// does one whose setting was emptied.
bool Excluido(const std::string& codigo) { return !LeConfig(kAplicacao, "ListaContratos", codigo).empty(); }

}  // namespace

// Fills the contract list and writes the window's contract file on each path, so the file matches
// the list shown.
void ModeloEstrategia::MontaListaContratos(const std::string& codigo, FonteContratos* fonte) {
  lvwMLP.clear();
  const std::string simbolo = ChaveSimbolo();
  // The code "0", a missing source or a code unfit for the query leaves the chart's own symbol as
  // the one entry. The tag "0" then locks its tick.
  if (codigo == "0" || !fonte || !CodigoContratoValido(codigo)) {
    lvwMLPTag = "0";
    lvwMLP.push_back({simbolo, true});
    GravaArquivoContratos(ArquivoContratos(), simbolo);
    return;
  }
  lvwMLPTag = "1";
  const std::string resposta = fonte->Pagina(codigo);
  // A short code must have a valid reply from the page. A longer code with an empty reply falls
  // through to monthly items built here.
  if (!resposta.empty() || codigo.size() <= 3) {
    const auto codigos = LeRespostaContratos(resposta, codigo);
    if (!codigos) {
      dlg_.Mensagem("Erro ao carregar lista, usando ativo do gráfico.\r\n\r\nTente novamente em alguns instantes.",
                    "Erro", BotoesMsg::Ok, IconeMsg::Critico);
      // Falls back to the chart's symbol. The "0" path makes no request, so this call cannot
      // recurse further.
      MontaListaContratos("0", nullptr);
      return;
    }
    for (const std::string& c : *codigos) lvwMLP.push_back({c, !Excluido(c)});
  } else {
    const DataHora h = relogio_.Agora();
    // The generated text goes through LeLista, so the items meet the same rules as a list read
    // from a file; a symbol that it refuses gives an empty list.
    const LeituraLista mensal = LeLista(ListaMensal(codigo, h.ano, h.mes));
    for (const std::string& c : mensal.entradas) lvwMLP.push_back({c, !Excluido(c)});
  }
  GravaArquivoContratos(ArquivoContratos(), TextoDosMarcados(lvwMLP));
}

void ModeloEstrategia::chkMLP_Click(FonteContratos* fonte) {
  if (!chkMLP.marcado) {
    fraDMAVisivel = false;
    return;
  }
  fraDMAVisivel = true;
  // Ticking this box through Marca also raises the request for the longest history when the chart
  // does not have it on yet.
  if (!chkBuscarHMax.marcado) Marca(chkBuscarHMax, true);
  const std::string s = ChaveSimbolo();
  const bool futuro = g_.titulo.find("(BMF)") != std::string::npos;
  // Sets the single-symbol list first, so the branches that load no contracts still leave a valid
  // list and file.
  MontaListaContratos("0", nullptr);
  const std::string tres = s.substr(0, 3);
  if ((tres == "IND" || tres == "WIN") && futuro && s != "WINFUT") {
    txtLote.texto = "5";
    MontaListaContratos(tres, fonte);
  } else if (tres == "WDO" && futuro && s != "WDOFUT") {
    txtLote.texto = "1";
    MontaListaContratos("WDO", fonte);
  } else if (tres == "DOL" && futuro && s != "DOLARFUT") {
    txtLote.texto = "20";
    MontaListaContratos("DOL", fonte);
  } else {
    // The quantity cannot follow the capital here: chkLote keeps the box at zero, while the
    // branches below need a fixed quantity in it.
    if (!futuro && s != "IBOV") Marca(chkLote, false);
    if (s == "IBOV") {
      txtLote.texto = "1";
    } else if (s == "WINFUT") {
      txtLote.texto = "5";
    } else if (s == "DOLARFUT") {
      txtLote.texto = "20";
    } else {
      txtLote.texto = std::to_string(LoteMin);
      // On an intraday chart the symbol itself is looked up; on other periods the single-symbol
      // list made above stays.
      if (g_.periodo.rfind("I", 0) == 0) MontaListaContratos(s, fonte);
    }
  }
  // Brings the quantity just written to whole lots, then saves it and stores it in the definition.
  txtLote_LostFocus();
}

void ModeloEstrategia::lvwMLP_ItemCheck(int indice, bool marcado) {
  if (indice < 0 || indice >= static_cast<int>(lvwMLP.size())) return;
  ContratoMLP& c = lvwMLP[static_cast<size_t>(indice)];
  // The chart's own symbol cannot be unticked, so the run has at least one contract to use.
  if (lvwMLPTag == "0") {
    c.marcado = true;
    return;
  }
  c.marcado = marcado;
  // An empty value removes the exclusion and "1" sets it, as Excluido reads them.
  GravaConfig(kAplicacao, "ListaContratos", c.codigo, marcado ? "" : "1");
  GravaArquivoContratos(ArquivoContratos(), TextoDosMarcados(lvwMLP));
}

void ModeloEstrategia::mnuM_Click(int indice) {
  if (lvwMLPTag == "0") return;
  for (ContratoMLP& c : lvwMLP) {
    c.marcado = indice == 0;
    GravaConfig(kAplicacao, "ListaContratos", c.codigo, indice == 0 ? "" : "1");
  }
  // With everything unticked a single blank is written, the form the contract file uses for
  // "none".
  GravaArquivoContratos(ArquivoContratos(), indice == 0 ? TextoDosMarcados(lvwMLP) : std::string(" "));
}

// ---------------------------------------------------------------------------
// Tabs.

void ModeloEstrategia::lblForm_Click(int indice) {
  // Changing tabs leaves MLP mode, and the rule of the box hides its panel. An index outside 0 to
  // 5 keeps the current tab.
  Marca(chkMLP, false);
  if (indice >= 0 && indice <= 5) tab_ = indice;
}

// ---------------------------------------------------------------------------
// Entry filters.

namespace {

// The filter number 0 to 4 stands for day, weekday, hour, hour with minute, and minute.
// TextoDoFiltro, ValorDoItem and kNomesListasFiltro follow the same order.
ListaMarcada& ListaDoFiltro(ModeloEstrategia& m, int f) {
  switch (f) {
    case 0: return m.lstDia;
    case 1: return m.lstSemana;
    case 2: return m.lstHrF;
    case 3: return m.lstHoraMin;
    default: return m.lstMinuto;
  }
}

std::string& TextoDoFiltro(DefinicaoEstrategia& d, int f) {
  switch (f) {
    case 0: return d.filtros.DiasFiltradas;
    case 1: return d.filtros.SemanasFiltradas;
    case 2: return d.filtros.HorasFiltradas;
    case 3: return d.filtros.HoraMinsFiltradas;
    default: return d.filtros.MinutosFiltradas;
  }
}

// The value text of item k of a fixed filter list.
std::string ValorDoItem(int f, int k) {
  // Turns a position into the stored value: the first day is "01", the first weekday "2" for "2ª",
  // the first hour "09" and the first minute "00".
  switch (f) {
    case 0: return DoisDigitos(k + 1);
    case 1: return std::to_string(k + 2);
    case 2: return DoisDigitos(k + 9);
    default: return DoisDigitos(k);
  }
}

const char* const kNomesListasFiltro[5] = {"lstDia", "lstSemana", "lstHrF", "lstHoraMin", "lstMinuto"};

}  // namespace

void ModeloEstrategia::cmdFiltro_Click(int filtro) {
  if (filtro >= 0 && filtro < 5) painelFiltro[static_cast<size_t>(filtro)] = true;
}

// Rebuilds the filter text from the ticks, each value followed by a dash: days 1 and 15 give
// "01-15-". An empty text means no filter, and filtroAtivo follows that.
void ModeloEstrategia::cmdOK_Filtro(int f) {
  std::string& campo = TextoDoFiltro(d_, f);
  campo.clear();
  ListaMarcada& l = ListaDoFiltro(*this, f);
  for (size_t k = 0; k < l.itens.size(); ++k) {
    if (!l.marcados[k]) continue;
    if (f == 3) {
      std::string item = l.itens[k];
      std::erase(item, ':');
      campo += item + "-";
    } else {
      campo += ValorDoItem(f, static_cast<int>(k)) + "-";
    }
  }
  filtroAtivo[static_cast<size_t>(f)] = !campo.empty();
  painelFiltro[static_cast<size_t>(f)] = false;
}

void ModeloEstrategia::cmdHoraMin_Click() {
  const auto v = LeNumero(txtHoraMin.texto);
  // The whole number is read as hhmm, so "0930" arrives here as 930; fractions and values outside
  // 900 to 1759 are refused.
  if (!v || *v < 900 || *v > 1759 || *v != std::floor(*v)) {
    dlg_.Mensagem("Utilize formato numérico entre 0900 e 1759.", "Erro de Formato", BotoesMsg::Ok,
                  IconeMsg::Critico);
    return;
  }
  std::string t = "0" + std::to_string(static_cast<int>(*v));
  // Keeps the last four digits: 930 becomes "0930", and 1030, padded to "01030", becomes "1030".
  t = t.substr(t.size() - 4);
  for (const std::string& i : lstHoraMin.itens)
    if (i == t) {
      dlg_.Mensagem("A Hora e Minuto escolhidos (" + t + ") já estão selecionados, escolha outro valor.",
                    "Erro - Valor já existe", BotoesMsg::Ok, IconeMsg::Critico);
      return;
    }
  // All entries have four digits, so text order is time order and the insertion keeps the list
  // sorted.
  auto pos = std::lower_bound(lstHoraMin.itens.begin(), lstHoraMin.itens.end(), t);
  lstHoraMin.itens.insert(pos, t);
  lstHoraMin.marcados.assign(lstHoraMin.itens.size(), true);
}

void ModeloEstrategia::mnuLT_Click() {
  for (int f = 0; f < 5; ++f) {
    // The scope is one list's name or "ALL"; the filters it does not cover are left as they are.
    if (escopoLimpar != "ALL" && escopoLimpar != kNomesListasFiltro[f]) continue;
    TextoDoFiltro(d_, f).clear();
    ListaMarcada& l = ListaDoFiltro(*this, f);
    if (f == 3) {
      l.itens.clear();
      l.marcados.clear();
    } else {
      l.marcados.assign(l.itens.size(), false);
    }
    // With the ticks gone, the OK rule leaves the text empty, turns the filter's mark off and
    // closes its panel.
    cmdOK_Filtro(f);
  }
}

// The reverse of cmdOK_Filtro: it ticks the lists from the texts held by the definition. Filters
// with an empty text are skipped, so ticks already in their lists are not removed.
void ModeloEstrategia::MarcaFiltros() {
  for (int f = 0; f < 5; ++f) {
    const std::string& t = TextoDoFiltro(d_, f);
    if (t.empty()) continue;
    filtroAtivo[static_cast<size_t>(f)] = true;
    ListaMarcada& l = ListaDoFiltro(*this, f);
    if (f == 3) {
      l.itens.clear();
      size_t ini = 0;
      // The times have no fixed list, so the items are rebuilt: "0930-1015-" gives two entries.
      // Text after the last dash would be ignored.
      for (size_t p; (p = t.find('-', ini)) != std::string::npos; ini = p + 1) l.itens.push_back(t.substr(ini, p - ini));
      l.marcados.assign(l.itens.size(), true);
      continue;
    }
    // Searching with the dash matches whole values, because the values of one filter have the same
    // width: "01-" in "01-15-" is found at the first value only.
    for (size_t k = 0; k < l.itens.size(); ++k)
      if (t.find(ValorDoItem(f, static_cast<int>(k)) + "-") != std::string::npos) l.marcados[k] = true;
  }
}

void ModeloEstrategia::FiltrosDasListas() {
  // As the panels' OK, without showing or hiding them.
  const auto paineis = painelFiltro;
  for (int f : {1, 2, 3, 4, 0}) cmdOK_Filtro(f);
  painelFiltro = paineis;
}

// ---------------------------------------------------------------------------
// Symbol lists of the search.

std::string ModeloEstrategia::ArquivoLista(const std::string& entrada) const {
  return ArquivoDaEntrada(PastaPrograma(), entrada);
}

void ModeloEstrategia::MontaComboListas() {
  cboPadrao.itens = EntradasListas(PastaPrograma());
  // Cleared before selecting, so that Seleciona sees a change and runs cboPadrao_Click, which
  // loads the list's text.
  cboPadrao.indice = -1;
  const std::string lembrada = LeConfig(kAplicacao, kSecaoPref, "cboPadrao");
  int indice = -1;
  for (size_t i = 0; i < cboPadrao.itens.size(); ++i)
    if (cboPadrao.itens[i] == lembrada) indice = static_cast<int>(i);
  // If the remembered list no longer exists, the first entry is taken.
  if (indice < 0 && !cboPadrao.itens.empty()) indice = 0;
  Seleciona(cboPadrao, indice);
}

void ModeloEstrategia::cboPadrao_Click() {
  cmdBuscaLegenda = "&Procurar";
  const std::string e = cboPadrao.Texto();
  if (e.empty()) return;
  // The prefix separates the two sources: an index is read from borvel.ind and cannot be deleted
  // here, while a personal list is read from its own file, with empty text if that is missing.
  if (!ComecaCom(e, "Pessoal - ")) {
    lstApagaVisivel = false;
    rtbS.texto = MembrosDoIndice(PastaPrograma(), e);
  } else {
    lstApagaVisivel = true;
    const std::string arquivo = ArquivoLista(e);
    rtbS.texto = !arquivo.empty() && ExisteArquivo(arquivo) ? LeTexto(arquivo) : std::string();
  }
  rtbSTravado = false;
  cmdSRLegenda = "&Salvar Lista";
  // Remembered on each selection, so MontaComboListas returns to it the next time.
  GravaConfig(kAplicacao, kSecaoPref, "cboPadrao", e);
}

void ModeloEstrategia::rtbS_LostFocus() { rtbS.texto = NormalizaLista(rtbS.texto); }

void ModeloEstrategia::cmdSR_Click() {
  cmdBuscaLegenda = "&Procurar";
  const std::string entrada = cboPadrao.Texto();
  // The caption decides what the button does: with any text other than "&Salvar Lista" it reloads
  // the file and discards the edits in the box.
  if (cmdSRLegenda != "&Salvar Lista") {
    const std::string arquivo = ArquivoLista(entrada);
    if (!arquivo.empty() && ExisteArquivo(arquivo)) {
      rtbS.texto = LeTexto(arquivo);
      cmdSRLegenda = "&Salvar Lista";
      rtbSTravado = false;
      dlg_.Mensagem("Lista recarregada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
    } else {
      dlg_.Mensagem("Lista não encontrada.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    }
    return;
  }
  std::string sugerido;
  // The prefix is 10 characters long; what follows it is the name suggested in the dialog.
  if (entrada.find("Pessoal - ") != std::string::npos) sugerido = entrada.substr(entrada.find("Pessoal - ") + 10);
  const std::string escolhido = dlg_.SalvaArquivo("", "Listas Pessoais|*.stdat", PastaPrograma(), sugerido);
  if (escolhido.empty()) return;
  // Only a plain name in the program folder is a list the menus offer; a
  // path elsewhere is refused rather than written outside it.
  std::string nome = escolhido.substr(escolhido.find_last_of("/\\") + 1);
  // The extension is taken off before the name is tested, and ExtensaoLista supplies the file name
  // afterwards. Everything from the first ".stdat" onward is dropped.
  if (const size_t p = nome.find(".stdat"); p != std::string::npos) nome.erase(p);
  if (!NomeListaValido(nome)) {
    dlg_.Mensagem("Nome de lista inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  const std::string alvo = PastaPrograma() + "/" + ExtensaoLista(nome);
  if (ExisteArquivo(alvo)) {
    const RespostaMsg r = dlg_.Mensagem("Deseja substituir a lista \"" + nome + "\" já existente?", "Pergunta",
                                        BotoesMsg::SimNao, IconeMsg::Pergunta, 1);
    if (r != RespostaMsg::Sim) {
      dlg_.Mensagem("A lista NÃO foi salva.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
      return;
    }
  }
  if (!GravaTexto(alvo, rtbS.texto)) {
    dlg_.Mensagem("A lista NÃO foi salva.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  dlg_.Mensagem("Lista salva com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  pedidos_.listasMudaram = true;
  // Written before the list is rebuilt, so that MontaComboListas selects the list just saved.
  GravaConfig(kAplicacao, kSecaoPref, "cboPadrao", "Pessoal - " + nome);
  MontaComboListas();
}

void ModeloEstrategia::lstApaga_Click() {
  const std::string entrada = cboPadrao.Texto();
  const std::string arquivo = ArquivoLista(entrada);
  // Rebuilds the drop-down and selects its first entry. It also serves when the file is already
  // gone, which removes the stale entry without asking.
  auto refaz = [&] {
    pedidos_.listasMudaram = true;
    cboPadrao.itens = EntradasListas(PastaPrograma());
    cboPadrao.indice = -1;
    Seleciona(cboPadrao, cboPadrao.itens.empty() ? -1 : 0);
  };
  if (arquivo.empty() || !ExisteArquivo(arquivo)) return refaz();
  std::string nome = entrada;
  for (size_t p; (p = nome.find("Pessoal - ")) != std::string::npos;) nome.erase(p, 10);
  if (dlg_.Mensagem("Deseja apagar a lista \"" + nome + "\"?", "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta,
                    2) != RespostaMsg::Sim)
    return;
  std::error_code ec;
  std::filesystem::remove(arquivo, ec);
  // Success is judged by whether the file still exists, not by the error code, so a file removed
  // by someone else in the meantime counts as deleted.
  if (ExisteArquivo(arquivo)) {
    dlg_.Mensagem("Houve um erro ao tentar apagar a lista \"" + nome + "\",\r\ntente novamente mais tarde.", "Erro",
                  BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  dlg_.Mensagem("Lista \"" + nome + "\" apagada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  refaz();
}

void ModeloEstrategia::cmdGera_Click() {
  const std::string simbolo = ChaveSimbolo();
  if (simbolo.empty()) return;
  // No entry is selected while the new text is built. Once it is saved, its name is remembered and
  // MontaComboListas selects it.
  cboPadrao.indice = -1;
  const DataHora h = relogio_.Agora();
  rtbS.texto = ListaMensal(simbolo, h.ano, h.mes);
  const std::string nome = simbolo + " até " + DoisDigitos(h.mes) + "-" + std::to_string(h.ano);
  if (!GravaTexto(PastaPrograma() + "/" + ExtensaoLista(nome), rtbS.texto)) return;
  dlg_.Mensagem("Nova lista gerada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  pedidos_.listasMudaram = true;
  GravaConfig(kAplicacao, kSecaoPref, "cboPadrao", "Pessoal - " + nome);
  MontaComboListas();
}

void ModeloEstrategia::cmdAbre_Click() {
  const std::string arquivo = ArquivoLista(cboPadrao.Texto());
  // Reloads a personal list from disk before expanding. For an index entry no such file is
  // normally found, and the text in the box stays.
  if (!arquivo.empty() && ExisteArquivo(arquivo)) rtbS.texto = LeTexto(arquivo);
  expandida = true;
  pedidos_.centraNoGrafico = true;
}

void ModeloEstrategia::cmdFecha_Click() {
  expandida = false;
  pedidos_.centraNoGrafico = true;
}

void ModeloEstrategia::txtDias_KeyPress() {
  if (!Numero(txtDias.texto)) txtDias.texto = "20";
}

void ModeloEstrategia::txtDias_LostFocus() { GravaConfig(kAplicacao, kSecaoPref, "StratDias", txtDias.texto); }

// ---------------------------------------------------------------------------
// Opening, closing and activation.

void ModeloEstrategia::PosicaoDoEstudo(int k, const std::string& T) {
  Caixa& c = chkCEst[static_cast<size_t>(k)];
  Caixa& v = chkVEst[static_cast<size_t>(k)];
  // A stored text with a colon or a leading ". " describes a study by name. Any other text is
  // ignored, and the tag of the pane is used.
  if (T.find(':') != std::string::npos || ComecaCom(T, ". ")) {
    if (const size_t chave = T.find('{'); chave != std::string::npos) {
      const std::string nome = T.substr(0, chave);
      // The tooltip keeps the full name and the caption its first 27 characters. AjustaFlagDisparo
      // depends on the tooltip to recognise the study.
      c.dica = v.dica = nome;
      c.legenda = v.legenda = nome.substr(0, 27);
    }
    c.habilitado = v.habilitado = true;
    if (k == 0) {
      IgnoraEventos = true;
      Marca(c, true);
      // Set again because the rule run by the tick above may have left it false, and the second
      // tick should stay silent too.
      IgnoraEventos = true;
      Marca(v, true);
    }
    return;
  }
  const std::string& tag = g_.tagPainel[static_cast<size_t>(k)];
  // Panes with these tags offer no signal here, so the slot stays disabled.
  if (tag == "OBV" || tag == "Momento" || tag == "IF Elder" || tag == "Ind. PL") return;
  c.legenda = v.legenda = tag;
  c.habilitado = v.habilitado = true;
  if (k == 0) {
    IgnoraEventos = true;
    Marca(c, true);
    IgnoraEventos = true;
    Marca(v, true);
  }
  // A histogram pane makes the attenuator available. The tag is read in Ativa, which therefore has
  // to run after Abre.
  if (ComecaCom(tag, "Histo")) chkAtenue.tag = "A";
  c.dica = c.legenda;
  v.dica = v.legenda;
}

void ModeloEstrategia::EstudosAutoSinalizados() {
  // Adds the study to both lists and enables slot 3. The sell list itself is not enabled, because
  // its selection follows the buy list.
  auto adiciona = [&](std::string_view nome) {
    cboCEst.itens.emplace_back(nome);
    cboVEst.itens.emplace_back(nome);
    chkCEst[3].habilitado = chkVEst[3].habilitado = true;
    cboCEst.habilitado = true;
  };
  if (g_.mnuDidi[0] || g_.mnuDidi[1]) {
    adiciona(NomeLista(0));
    IgnoraEventos = true;
    Seleciona(cboCEst, 0);
    cboVEst.indice = 0;
    // The list study is ticked by default only on a side where no pane study is ticked.
    if (!chkCEst[0].marcado && !chkCEst[1].marcado && !chkCEst[2].marcado) Marca(chkCEst[3], true);
    if (!chkVEst[0].marcado && !chkVEst[1].marcado && !chkVEst[2].marcado) Marca(chkVEst[3], true);
  }
  if (g_.mnuLinhasTendencia) adiciona(NomeLista(1));
  // The fifth character of ConfigAnal switches this study; a text too short to hold it counts as
  // on.
  if (g_.mnuAutoAnalise && (g_.ConfigAnal.size() < 5 || g_.ConfigAnal[4] != '0')) adiciona(NomeLista(2));
  if (g_.mnuTopoFundo) adiciona(NomeLista(3));
  if (g_.mnuParabolico) adiciona(NomeLista(4));
  if (g_.mnuHiLo) adiciona(NomeLista(5));
}

// Fills the controls in a fixed order: the studies come before the masks that tick them, and the
// trigger comes after both. Rules run on the way and may write to the definition, so values they
// could change are saved first.
void ModeloEstrategia::Abre() {
  FechaPelaJanela = false;
  // A symbol change that cleared the strategy under an earlier window no
  // longer silences this one's confirmations.
  MudaW = false;
  AluguelJanela = g_.AluguelAtivo;
  cboStopBarras.indice = 0;
  cboOperDia.indice = 0;
  cboDT.indice = 0;
  AbreValoresDoSimbolo(ChaveSimbolo());
  // Taken before AbreEstudos, because selecting a study in the list rewrites all six flags.
  const std::array<bool, 6> mantidos{d_.MCompVendDidi,    d_.MCompVendLT,    d_.MCompVendTRI,
                                     d_.MCompVendTopFund, d_.MCompVendParab, d_.MCompVendHiLo};
  // Ticking the chart's pane studies below picks a trigger for them on the
  // way, which writes the definition; the window reopens on the one it held.
  const int disparo = !d_.AlarmeNewBar ? 0 : !d_.AlarmeNewBarEntr ? 1 : 2;
  MontaComboListas();
  txtDias.texto = LeConfig(kAplicacao, kSecaoPref, "StratDias");
  if (txtDias.texto.empty()) txtDias.texto = "20";

  AbreDatas();
  AbreEstudos(mantidos);
  AbreMascaras();
  AbreAlarme();
  // Direction.
  if (d_.CV != 0) {
    Seleciona(optOper, 1);
  } else {
    Seleciona(optOper, 0);
    optOper_Click(0);
  }
  // Costs.
  if (d_.booCorret) {
    Marca(chkCorret, true);
  } else {
    // Assigned and followed by a direct call, since Marca would skip the rule for a box that is
    // already clear and the cost boxes would not be set.
    chkCorret.marcado = false;
    chkCorret_Click();
  }
  AbreStops();
  // Day trade.
  IgnoraEventos = true;
  if (d_.filtros.booDayTrade) {
    Marca(chkDayTrade, true);
    cboDT.indice = 0;
    // Looks up the stored time in the list. A time that is not there leaves the first item, the
    // last bar of the day.
    for (size_t i = 0; i < cboDT.dados.size(); ++i)
      if (cboDT.dados[i] == d_.filtros.hDayTrade) cboDT.indice = static_cast<int>(i);
  } else {
    chkDayTrade.marcado = false;
    cboDT.indice = 0;
    chkDayTrade_Click();
  }
  IgnoraEventos = false;
  chkUnico.marcado = d_.Unico;
  // Attenuator.
  if (d_.Atenue >= -10) {
    // Values from -10 up mean that the attenuator is in use; CompletaDefinicao stores -20 when it
    // is off. The box is enabled first because its rule ignores a disabled one.
    chkAtenue.habilitado = true;
    Marca(chkAtenue, true);
  } else {
    chkAtenue.marcado = false;
  }
  // Test period.
  if (d_.booData) {
    Marca(chkData, true);
    Marca(chkDataF, d_.DataEstF != "99999999");
  } else {
    chkData.marcado = false;
    chkData_Click();
    chkDataF.marcado = false;
    chkDataF_Click();
  }
  // Trigger mode.
  IgnoraEventos = true;
  // Restores the trigger read at the start, silently, before AjustaFlagDisparo judges the studies
  // now ticked.
  Seleciona(optDisparo, disparo);
  AbreEmails();
  // AbreEmails has lowered the flag. It is raised again so that a personal study does not bring up
  // its warning each time the window opens.
  IgnoraEventos = true;
  AjustaFlagDisparo();
  IgnoraEventos = false;
}

// The report's capital and quantity and the alert addresses and texts,
// kept per symbol.
void ModeloEstrategia::AbreValoresDoSimbolo(const std::string& simbolo) {
  auto leSimbolo = [&](std::string_view secao) {
    return simbolo.empty() ? std::string() : LeConfig(kAplicacao, secao, simbolo);
  };
  // Capital and quantity of the reports.
  {
    const auto v = Numero(leSimbolo("LastAplic"));
    // A missing, unreadable or non-positive capital falls back to 10000.
    txtAplica.texto = FormataNumero(v && *v > 0 ? *v : 10000, 0, true);
    const auto q = Numero(leSimbolo("LastLote"));
    // Left empty when nothing usable is stored; QuantidadeEFator then fills in the minimum.
    txtLote.texto = q && *q >= 0 ? FormataNumero(*q, 0, true) : std::string();
  }
  // Alert addresses and texts.
  {
    const std::string n = std::to_string(g_.NumJanela);
    txtCEmail.texto = simbolo.empty() ? "" : LeConfig(kAplicacao, "CEmail-" + n, "CEmail-" + simbolo);
    txtVEmail.texto = simbolo.empty() ? "" : LeConfig(kAplicacao, "VEmail-" + n, "VEmail-" + simbolo);
    // An address that fails the form test, an empty one included, is replaced by the account's
    // own.
    for (CaixaTexto* t : {&txtCEmail, &txtVEmail})
      if (!EmailValido(t->texto)) t->texto = g_.Log_Email;
    TextoCEmail = simbolo.empty() ? "" : LeConfig(kAplicacao, "CEmail-" + n, "CEmailTXT-" + simbolo);
    TextoVEmail = simbolo.empty() ? "" : LeConfig(kAplicacao, "VEmail-" + n, "VEmailTXT-" + simbolo);
  }
}

void ModeloEstrategia::AbreDatas() {
  // Date pickers.
  if (d_.booData) {
    // Just the pickers are filled here. Abre ticks the two date boxes later, and their rules
    // enable the pickers and read the stored dates again.
    dtpData.habilitado = false;
    SelecionaData(dtpData, d_.DataEst);
    dtpDataF.habilitado = false;
    if (d_.DataEstF != "99999999") {
      SelecionaData(dtpDataF, d_.DataEstF);
      dtpData.habilitado = true;
      if (AMD(d_.DataEstF) != AMD(DataFinal)) {
        chkDataF.marcado = false;
        dtpDataF.habilitado = true;
      }
    }
  } else {
    dtpData.habilitado = false;
    SelecionaData(dtpData, AMD(DataIni));
    dtpDataF.habilitado = false;
    SelecionaData(dtpDataF, AMD(DataFinal));
  }

}

// The studies the chart offers, each at its position, and the list study
// the definition kept.
void ModeloEstrategia::AbreEstudos(const std::array<bool, 6>& mantidos) {
  // Study positions.
  IgnoraEventos = true;
  // The studies are stored per window and Tag1, under one section for each pane position.
  const std::string sufixo = std::to_string(g_.NumJanela) + "-" + std::to_string(Tag1);
  auto posicao3 = [&] {
    const std::string T = LeConfig(kAplicacao, "P2(3)", sufixo);
    if (T.empty()) return;
    // The name of the study is the part before the brace; a text without a brace enables the slot
    // but adds no item.
    if (const size_t p = T.find('{'); p != std::string::npos) {
      cboCEst.itens.push_back(T.substr(0, p));
      cboVEst.itens.push_back(T.substr(0, p));
    }
    chkCEst[3].habilitado = chkVEst[3].habilitado = true;
    cboCEst.habilitado = true;
    if (!cboCEst.itens.empty()) {
      Seleciona(cboCEst, 0);
      cboVEst.indice = 0;
    }
  };
  if (g_.cboGraf2 > 0) {
    for (int k = 0; k < 3; ++k)
      if (g_.painelVisivel[static_cast<size_t>(k)])
        PosicaoDoEstudo(k, LeConfig(kAplicacao, "P2(" + std::to_string(k) + ")", sufixo));
    posicao3();
    EstudosAutoSinalizados();
  } else {
    posicao3();
    const bool ca5 = g_.ConfigAnal.size() < 5 || g_.ConfigAnal[4] != '0';
    const bool ca6 = g_.ConfigAnal.size() < 6 || g_.ConfigAnal[5] != '0';
    // Without visible panes, one of the chart's own marks is enough to offer a strategy. The
    // warning comes only when the fourth position gave no study either.
    if ((g_.mnuAutoAnalise && ca5) || g_.mnuDidi[0] || g_.mnuDidi[1] || (g_.mnuAutoAnalise && ca6) ||
        g_.mnuLinhasTendencia || g_.mnuTopoFundo || g_.mnuParabolico || g_.mnuHiLo) {
      EstudosAutoSinalizados();
    } else if (cboCEst.itens.empty()) {
      dlg_.Mensagem("Sem estudos para aplicar estratégia.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    }
  }
  // The list study the definition kept.
  if (cboCEst.habilitado) {
    for (int i = 0; i < 6; ++i) {
      // Looks for the first kept study that the chart still offers. Selecting it sets its flag
      // again and refreshes its parameters from the chart.
      if (!mantidos[static_cast<size_t>(i)]) continue;
      for (size_t j = 0; j < cboCEst.itens.size(); ++j)
        if (cboCEst.itens[j] == NomeLista(i)) {
          Seleciona(cboCEst, static_cast<int>(j));
          // Ends the outer loop as well, so a second flag cannot change the selection.
          i = 6;
          break;
        }
    }
    cboVEst.indice = cboCEst.indice;
  }
  // A filled list is not left without a selection, since the study name in slot 3 is read from it.
  if (!cboCEst.itens.empty() && cboCEst.indice < 0) {
    Seleciona(cboCEst, 0);
    cboVEst.indice = 0;
  }
}

void ModeloEstrategia::AbreMascaras() {
  // Combination masks.
  {
    // The text holds one digit for each slot at every second position: offsets 0, 2, 4 and 6 for
    // buying, then 8, 10, 12 and 14 for selling.
    std::string mcv = MCV(MascarasDe(d_));
    for (int lado = 0; lado < 2; ++lado)
      for (size_t k = 0; k < 4; ++k) {
        // Raised in each pass, because the rule behind Marca can lower it when it picks a trigger.
        IgnoraEventos = true;
        Caixa& c = lado == 0 ? chkCEst[k] : chkVEst[k];
        // A study that the chart no longer offers has a disabled box and stays clear, whatever the
        // mask says.
        Marca(c, c.habilitado && !mcv.empty() && mcv[0] == '1');
        // The min lets a short or empty text run out quietly; the remaining boxes are then
        // cleared.
        mcv.erase(0, std::min<size_t>(2, mcv.size()));
      }
  }
}

void ModeloEstrategia::AbreAlarme() {
  // Alarm and robot.
  IgnoraEventos = false;
  if (d_.Alarme) {
    Marca(chkAlarme, true);
    if (d_.RbtOK) {
      // The robot's box is ticked silently, so opening the window neither starts the router nor
      // opens the robot's settings. chkOrd_Click lowers the flag again.
      IgnoraEventos = true;
      Marca(chkOrd, true);
    } else {
      Marca(chkOrd, false);
    }
  } else {
    Marca(chkAlarme, false);
  }
  IgnoraEventos = false;
  // The sides come after chkAlarme, whose rule enables or clears them.
  Marca(chkCV[0], d_.AlarmeC);
  Marca(chkCV[1], d_.AlarmeV);
  for (int k = 0; k < 2; ++k)
    txtSom[static_cast<size_t>(k)].texto = LeConfig(
        kAplicacao, kSecaoPref, std::to_string(g_.NumJanela) + "-SomEstrat" + std::to_string(k) + std::to_string(Tag1));
}

void ModeloEstrategia::AbreStops() {
  // Stops.
  if (!d_.booStop) {
    // The rule is called directly so that the dependent controls are disabled even when the box
    // was already clear.
    chkStop.marcado = false;
    chkStop_Click();
  } else {
    IgnoraEventos = true;
    // Silenced, so chkStop_Click does not replace the stored option with 3; the controls it would
    // enable are enabled below instead.
    Marca(chkStop, true);
    Seleciona(optPR, d_.booStopPR ? 1 : 0);
    // Sets box and text directly from the stored value. The gain and loss boxes must be ticked
    // before the option is selected: optStop_Click then finds them set and does not run
    // chkLG_Click, which would clear the flag of a side not yet ticked.
    auto liga = [](Caixa& c, CaixaTexto& t, double v) {
      c.habilitado = true;
      c.marcado = true;
      t.habilitado = true;
      t.fundo = kBrancoCaixa;
      t.texto = N2(v);
    };
    // The boxes the stop switch would enable, as its rule does when on.
    chkLG[0].habilitado = chkLG[1].habilitado = true;
    for (size_t i = 0; i < 4; ++i) optStop.habilitado[i] = true;
    optPR.habilitado = {true, true};
    chkStopBarras.habilitado = chkOperDia.habilitado = true;
    chkSLGDiario[0].habilitado = chkSLGDiario[1].habilitado = true;
    chkUnico.habilitado = true;
    if (d_.booStopL) liga(chkLG[1], txtStop1, d_.Stop1);
    if (d_.booStopG) liga(chkLG[0], txtStop0, d_.Stop0);
    if (d_.booStopDiarioL) liga(chkSLGDiario[1], txtStopDiario1, d_.StopDiario1);
    if (d_.booStopDiarioG) liga(chkSLGDiario[0], txtStopDiario0, d_.StopDiario0);
    if (d_.StopBarras) {
      chkStopBarras.marcado = true;
      cboStopBarras.habilitado = true;
      if (d_.StopBarrasN >= 1 && d_.StopBarrasN <= 99) cboStopBarras.indice = d_.StopBarrasN - 1;
    }
    if (d_.filtros.OperDia) {
      chkOperDia.marcado = true;
      cboOperDia.habilitado = true;
      if (d_.filtros.OperDiaN >= 1 && d_.filtros.OperDiaN <= 99) cboOperDia.indice = d_.filtros.OperDiaN - 1;
    }
    IgnoraEventos = false;
    // Option 3 is kept. Otherwise a stored gain or loss means the fixed stop, option 0, and the
    // lack of both means the previous-bar stop, option 1.
    const int tipo = d_.opStop == 3 ? 3 : (d_.booStopL || d_.booStopG) ? 0 : 1;
    if (tipo == 1) txtStop2.texto = N2(d_.Stop2);
    // Events are on again and the selection is reset, so the rule of the chosen option is sure to
    // run.
    optStop.selecionado = -1;
    Seleciona(optStop, tipo);
  }
}

void ModeloEstrategia::AbreEmails() {
  // E-mail switches.
  IgnoraEventos = false;
  bool varelux = ComecaCom(cboCEst.Texto(), ". Varelux");
  for (size_t k = 0; k < 3; ++k) varelux = varelux || ComecaCom(chkCEst[k].legenda, ". Varelux");
  if (varelux) {
    Marca(chkEmail, false);
    Marca(chkCEmail, false);
    Marca(chkVEmail, false);
  } else {
    // Silenced to keep chkEmailLado_Click from announcing the e-mail copy each time the window
    // opens. The main box is ticked before the sides because its rule enables them.
    IgnoraEventos = true;
    if (d_.chkCEmail) {
      Marca(chkEmail, true);
      Marca(chkCEmail, true);
    }
    if (d_.chkVEmail) {
      Marca(chkEmail, true);
      Marca(chkVEmail, true);
    }
    IgnoraEventos = false;
  }
}

// While RbtZQOP is set the window stays open, unless CompletaDefinicao has finished and set
// FechaPelaJanela.
bool ModeloEstrategia::PodeFechar() const { return !(d_.RbtZQOP && !FechaPelaJanela); }

bool ModeloEstrategia::DevolveControles() const { return !d_.RbtOK && !g_.AluguelAtivo; }

void ModeloEstrategia::Ativa() {
  chkMLP.visivel = !g_.offline;
  // The tag comes from a histogram pane found by PosicaoDoEstudo. Without it the attenuator is
  // cleared.
  if (chkAtenue.tag == "A") {
    chkAtenue.habilitado = true;
    txtAtenue.habilitado = chkAtenue.marcado;
  } else {
    Marca(chkAtenue, false);
  }
  // Both boxes are assigned directly: they show existing state, and running the rule of
  // chkBuscarHMax here is not wanted.
  chkAcumula.marcado = AcumulaResultado != 0;
  chkBuscarHMax.marcado = g_.chkMegaHist;
  MarcaFiltros();
  // Needs the quantity text that Abre loaded, and sets LoteMin and FatorAtivo, which the later
  // quantity checks use.
  QuantidadeEFator();
  if (Tag == "Abre") cmdAbre_Click();
}

// ---------------------------------------------------------------------------
// Apply and clear.

bool ModeloEstrategia::CompletaDefinicao() {
  const bool ligaRobo = chkOrd.marcado;
  // Asks only when the robot is about to be switched on, the trigger is a manual choice and it
  // still stands at immediate. These are the cases where an unsuitable trigger would act at once.
  if (ligaRobo && !d_.RbtOK && lDISPTag == "M" && optDisparo.selecionado == 0 && !MudaW) {
    const RespostaMsg r = dlg_.Mensagem(
        "O estudo escolhido não tem o Flag de Disparo conhecido e está em \"Disparo Imediato\".\r\n\r\n"
        "Deseja ligar o Robô assim mesmo?",
        "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta, 2);
    if (r != RespostaMsg::Sim) return false;
  }
  d_.AlarmeNewBarEntr = optDisparo.selecionado == 2;
  // The picked start date is stored before chkData_Click runs, since that rule sets the picker
  // back from d_.DataEst and would lose the choice.
  dtpData_Change();
  chkData_Click();
  chkDataF_Click();
  txtLote_LostFocus();
  FiltrosDasListas();
  // Gain and loss belong to option 0 alone. With another option, or with neither box ticked, their
  // flags, texts and values are cleared, even if the boxes still show a tick.
  if ((!chkLG[0].marcado && !chkLG[1].marcado) || optStop.selecionado != 0) {
    IgnoraEventos = true;
    d_.booStopL = d_.booStopG = false;
    for (CaixaTexto* t : {&txtStop0, &txtStop1}) {
      t->habilitado = false;
      t->fundo = kCinzaCaixa;
      t->texto.clear();
    }
    // The zeros last: the texts were disabled above, and the txtStop_LostFocus calls further down
    // skip disabled boxes.
    d_.Stop0 = d_.Stop1 = 0;
    IgnoraEventos = false;
  }
  // The daily stops do not depend on the option selected, so their two boxes decide alone.
  if (!chkSLGDiario[0].marcado && !chkSLGDiario[1].marcado) {
    IgnoraEventos = true;
    d_.booStopDiarioL = d_.booStopDiarioG = false;
    for (CaixaTexto* t : {&txtStopDiario0, &txtStopDiario1}) {
      t->habilitado = false;
      t->fundo = kCinzaCaixa;
      t->texto.clear();
    }
    d_.StopDiario0 = d_.StopDiario1 = 0;
    IgnoraEventos = false;
  }
  if (chkStop.marcado) {
    if (optPR.selecionado != 0) d_.booStopPR = true;
  } else {
    d_.booStop = d_.booStopPR = false;
  }
  d_.filtros.hDayTrade = chkDayTrade.marcado && cboDT.indice >= 0 ? cboDT.dados[static_cast<size_t>(cboDT.indice)] : 1;
  std::array<bool, 4> cm{}, vm{}, ch{}, vh{};
  for (size_t k = 0; k < 4; ++k) {
    cm[k] = chkCEst[k].marcado;
    vm[k] = chkVEst[k].marcado;
    ch[k] = chkCEst[k].habilitado;
    vh[k] = chkVEst[k].habilitado;
  }
  MascarasEstrategia mascaras = MascarasDe(d_);
  // One buy and one sell participant ticked in the same slot: the flat
  // reading closes too.
  d_.SaiCV = MCompVend(mascaras, cm, vm, ch, vh) == 11 && cm == vm;
  // Copied back after MCompVend has worked on the masks, which were loaded from the definition
  // beforehand.
  d_.MComp = mascaras.MascaraCompra;
  d_.MVend = mascaras.MascaraVenda;
  d_.MCompX = mascaras.NumEstratCompra;
  d_.MVendX = mascaras.NumEstratVenda;
  d_.EstudosComprados = RotulosEstudos(cm, cboCEst.Texto());
  d_.EstudosVendidos = RotulosEstudos(vm, cboVEst.Texto());
  if (chkEmail.marcado) {
    const std::string n = std::to_string(g_.NumJanela), s = ChaveSimbolo();
    // The settings are written per window and symbol under the keys that AbreValoresDoSimbolo
    // reads. With the e-mail box clear only the definition's flags are dropped, and the saved
    // addresses and texts remain.
    if (!s.empty()) {
      GravaConfig(kAplicacao, "CEmail-" + n, "CEmail-" + s, txtCEmail.texto);
      GravaConfig(kAplicacao, "CEmail-" + n, "CEmailTXT-" + s, TextoCEmail);
      GravaConfig(kAplicacao, "VEmail-" + n, "VEmail-" + s, txtVEmail.texto);
      GravaConfig(kAplicacao, "VEmail-" + n, "VEmailTXT-" + s, TextoVEmail);
    }
    d_.chkCEmail = chkCEmail.marcado;
    d_.chkVEmail = chkVEmail.marcado;
    d_.CEmail = txtCEmail.texto;
    d_.VEmail = txtVEmail.texto;
    d_.CEmailTxt = TiraAcentos(TextoCEmail);
    d_.VEmailTxt = TiraAcentos(TextoVEmail);
  } else {
    d_.chkCEmail = d_.chkVEmail = false;
  }
  txtAtenue_LostFocus();
  // The -20 lies outside the allowed -10 to 10, so Abre can tell "off" from an attenuation of 0.
  d_.Atenue = chkAtenue.marcado ? Numero(txtAtenue.texto).value_or(0) : -20;
  // The tick is not enough: without a robot name in the definition the robot stays off.
  d_.RbtOK = chkOrd.marcado && !d_.RbtNome.empty();
  // The LostFocus checks are run here because the strategy can be applied while the cursor is
  // still in a box, whose text would otherwise not reach the definition.
  txtFixo_LostFocus();
  txtPercent_LostFocus();
  txtStop_LostFocus(0);
  txtStop_LostFocus(1);
  txtStop_LostFocus(2);
  txtStopDiario_LostFocus(0);
  txtStopDiario_LostFocus(1);
  cboStopBarras_LostFocus();
  cboOperDia_LostFocus();
  // A box disabled by the chosen stop option may still be ticked and must not count.
  d_.Unico = chkUnico.habilitado && chkUnico.marcado;
  d_.Strat = true;
  // Lets PodeFechar agree from now on, even while RbtZQOP is set; Abre resets it.
  FechaPelaJanela = true;
  return true;
}

// Clears the strategy and robot flags only. Stops, filters, costs and dates stay in the
// definition, so they can be applied again.
void ModeloEstrategia::cmdLimpar_Click() {
  d_.RbtOK = false;
  d_.RbtZQOP = false;
  d_.Strat = false;
  // If the robot was ticked, its rule also asks the caller to switch it off on the chart.
  Marca(chkOrd, false);
  AluguelJanela = false;
  chkOrd.habilitado = true;
  cmdConfigHabilitado = true;
}

}  // namespace qv
