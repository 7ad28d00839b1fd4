/*
 * Turns the signals a chart paint finds into robot orders, rental broadcasts and staff records.
 * ExecutaSinaisNovaBarra and AgeNoSinalDevido both build their ContextoSinal with
 * ContextoSinalDaPintura, which also leaves a robot-order callback in the window's guards. That
 * callback ends in EnviaOrdemRoboDaJanela, which copies the robot's state with RoboDaPintura and
 * hands it to EnviaOrdemRobo. Guards, alarms and the signal's arrow are shared through the
 * window's `partes`.
 */
#include "strategy/execucao_nova_barra.h"
#include "strategy/estado_acoes_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include "common/codigos_equipe.h"
#include "strategy/acoes_sinal.h"
#include "strategy/robo/ordem_robo.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/textos.h"
#include "strategy/definicao_janela.h"

#include <algorithm>

namespace qv {

namespace {

// `parte` must not be empty: an empty text is found at 0 forever. Each search restarts at the
// beginning, so a match formed by an erase goes too: "ab" taken out of "aabb" leaves nothing.
void RemoveTodos(std::string& texto, std::string_view parte) {
  for (size_t p; (p = texto.find(parte)) != std::string::npos;) texto.erase(p, parte.size());
}

}  // namespace

// "::Varelux 5m max" becomes "5 ax": every lower-case "m" goes, also inside words.
std::string VarianteSinal(std::string legenda) {
  RemoveTodos(legenda, "::Varelux ");
  RemoveTodos(legenda, "m");
  return std::string(AparaEspacos(legenda));
}

ContextoSinal ContextoSinalDaPintura(ContextoPintura& c) {
  ContextoSinal cs(c.relogio, c.acoes, c.j.partes);
  cs.serie = &c.serie;
  cs.n = c.n();
  cs.janela = c.j.grafico.valores.janela;
  cs.ticker = c.j.grafico.tagTicker;
  // The window's robot, for the live update's actions as well as the paint's.
  if (RegistroDaJanela(c))
    GuardasDe(c.j.partes)->ordemRobo = [j = &c.j, acoes = &c.acoes](bool compra, int barra) {
      EnviaOrdemRoboDaJanela(*j, *acoes, compra, barra);
    };
  return cs;
}

RoboDaJanela RoboDaPintura(const JanelaPintura& j) {
  RoboDaJanela r;
  const DefinicaoEstrategia& d = DefinicaoDe(j);
  // The order reads the settings the robot settings window wrote.
  static_cast<ValoresRobo&>(r.robo) = d.robo;
  r.robo.RbtNome = d.RbtNome;
  r.RbtOK = d.RbtOK;
  r.RbtZQOP = d.RbtZQOP;
  r.CV = ParametrosDe(j.partes).CV;
  r.janela = j.grafico.valores.janela;
  r.simbolo = j.grafico.tagTicker;
  if (const FlechaDoSinal* f = j.partes.Procura<FlechaDoSinal>()) r.RbtFlecha = f->RbtFlecha;
  const SerieBarras& s = j.grafico.serie;
  const int n = s.n();
  // Bars count from 1 and n is the newest; with fewer than two bars the missing closes and dates
  // keep their defaults.
  if (n >= 1) r.fechN = s.Fech(n), r.dataN = s.Data(n);
  if (n >= 2) r.fechAnterior = s.Fech(n - 1), r.dataAnterior = s.Data(n - 1);
  return r;
}

void EnviaOrdemRoboDaJanela(JanelaPintura& j, ServicoAcoes& acoes, bool compra, int barra) {
  if (!j.partes.Procura<RegistroSinais>()) return;
  MeiosDoRobo m;
  m.ordens = &OrdensRoboDaJanela(j.partes);
  m.guardas = GuardasDe(j.partes);
  m.acoes = &acoes;
  m.programa = ProgramaDe(j.partes);
  m.relogio = j.relogio;
  m.desligaRobo = [jp = &j] { DefinicaoDe(*jp).RbtOK = false; };
  // Asks the window's definition afresh, because RoboDaPintura gives only a copy that would not
  // see desligaRobo take effect.
  m.roboLigado = [jp = &j] { return DefinicaoDe(*jp).RbtOK; };
  m.repinta = [jp = &j] { jp->servicos->Repinta(); };
  EnviaOrdemRobo(RoboDaPintura(j), compra, barra, m);
}

void AgeNoSinalDevido(ContextoPintura& c, EstadoAluguel& aluguel, const SinalDevido& s, bool combinada) {
  if (!c.enviaAcoes || !EstrategiaAplicada(c)) return;
  const AlarmesEstrategia& e = AlarmesDe(c.j.partes);
  const int n = c.n();
  // With n = 50, a combined strategy orders on 51 when held and 50 otherwise; a single study on 49
  // when both alarm options are set, else 50.
  const int barraOrdem = combinada ? (s.retido ? n + 1 : n) : (e.AlarmeNewBar && e.AlarmeNewBarEntr ? n - 1 : n);
  // The order and the mail take the arrow of the signal they act on.
  c.j.partes.De<FlechaDoSinal>() = {s.preco, static_cast<double>(s.barra)};
  AcoesSinalNovo(ContextoSinalDaPintura(c), aluguel, s.compra, s.barra, s.retido, barraOrdem);
}

void ExecutaSinaisNovaBarra(ContextoPintura& c, EstadoAluguel& aluguel) {
  // The first paint after a load finds the signals already on the chart.
  GuardasDe(c.j.partes)->ArmaDepoisDaCarga(c.n());
  if (!c.enviaAcoes || !EstrategiaAplicada(c)) return;
  // By the signals the paint registered up to here, the composite studies'
  // among them.
  int barra = 0;
  if (!ChecaAlarmeNovaBarra(barra, c.serie, c.j.partes)) return;
  const EstadoSinaisGrafico* e = c.j.sinaisGrafico;

  const ContextoSinal cs = ContextoSinalDaPintura(c);

  // Without chart signals the caption is empty, so registroEquipe returns at its first test.
  const std::string legenda = e ? e->lblNomeP2_0 : std::string();
  const int s = c.n() - 1;
  auto registroEquipe = [&](bool compra) {
    if (legenda.find("::Varelux") == std::string::npos) return;
    const std::vector<std::string> equipe = CodigosEquipe(c.j.config);
    if (std::find(equipe.begin(), equipe.end(), c.sessao.Log_Codigo) == equipe.end()) return;
    c.j.config.Grava(kAplicacao, "SinalVX" + VarianteSinal(legenda),
                     c.j.grafico.tagTicker + (compra ? ".C." : ".V.") + HojeAMD(c.relogio), TextoNumero(c.serie.Fech(s)));
  };
  AcoesSinalPintura(cs, aluguel, registroEquipe);
}

}  // namespace qv
