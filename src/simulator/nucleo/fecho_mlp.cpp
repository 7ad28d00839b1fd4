// The groups that follow the order of the trades (year, year-month,
// series), closed when their key changes and after the last trade, and the
// keyed tables written after the loop in ascending key order.
#include <algorithm>
#include <cmath>

#include "platform/numeros.h"
#include "simulator/nucleo/linhas_mlp.h"
#include "simulator/nucleo/rodada_interna_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

// SQN of a year: √N × mean ÷ deviation with N the count held between 25 and
// 250; 10 at most, 0 unless the year gained; a year without spread gets 10
// when it gained.
double SQN(double n, double s, double d) {
  double q = 999;
  if (d != 0) {
    const double N = n > 250 ? 250 : n < 25 ? 25 : n;
    q = ArredondaMLP(std::sqrt(N) * (s / n) / d, 1);
  }
  if (!(q >= 0 && n != 0 && s > 0)) q = 0;
  if (q > 10) q = 10;
  return q;
}

void FechaAno(RodadaMLP& r) {
  GrupoMLP& a = r.ano;
  EstadoMLP& e = r.estado;
  const double d = DesvioMLP(a.qtd, a.soma, a.quad);
  const double q = SQN(a.qtd, a.soma, d);
  const auto y = LeInteiro(a.texto);
  if (y && *y >= 1900 && *y <= 2100) {
    const auto i = static_cast<size_t>(*y - 1900);
    if (e.BaseQtd[i] == 0) {
      e.BaseQtd[i] = a.qtd;
      e.BaseSoma[i] = a.soma;
      e.BaseQuad[i] = a.quad;
      e.BaseSQN[i] = q;
    }
  }
  if (a.qtd == 0) return;
  const double media = ArredondaMLP(a.soma / a.qtd, 2);
  FormataValorMLP(r.res.tabelas[kTabAno], "Ano", a.texto, a.soma, a.qtd, media,
                  Posicao(r.op.tags[kTabAno], "." + a.texto + "."), e.DecimaisAtivo, r.op.chkPTab);
  if (y) AdicionaLinhaSQN(r.res.sqn, e, static_cast<double>(*y), a.soma, a.qtd, media, d, q);
}

void FechaAnoMes(RodadaMLP& r) {
  GrupoMLP& m = r.anoMes;
  r.mesesNegSeguidos = m.soma < 0 ? r.mesesNegSeguidos + 1 : 0;
  if (r.mesesNegSeguidos > r.estado.MaxMesesNegSeq) r.estado.MaxMesesNegSeq = r.mesesNegSeguidos;
  if (m.qtd == 0) return;
  FormataValorMLP(r.res.tabelas[kTabAnoMes], "Ano Mês", m.texto, m.soma, m.qtd, ArredondaMLP(m.soma / m.qtd, 2),
                  Posicao(r.op.tags[kTabAnoMes], "." + m.texto + "."), r.estado.DecimaisAtivo, r.op.chkPTab);
}

void FechaSerie(RodadaMLP& r) {
  GrupoMLP& s = r.serie;
  if (s.qtd == 0) return;
  FormataValorMLP(r.res.tabelas[kTabSerie], "Série", s.texto, s.soma, s.qtd, ArredondaMLP(s.soma / s.qtd, 2),
                  Posicao(r.op.tags[kTabSerie], "." + TextoSerieMLP(s.texto) + "."), r.estado.DecimaisAtivo,
                  r.op.chkPTab);
}

void Grupo(GrupoMLP& g, const std::string& chave, double net, double peso, RodadaMLP& r, void (*fecha)(RodadaMLP&)) {
  if (!g.texto.empty() && g.texto != chave) {
    fecha(r);
    g = {};
  }
  if (g.texto.empty()) g.texto = chave;
  g.qtd += peso;
  g.soma += net;
  g.quad += net * net;
}

// Whether the row `chave` is ticked: its position in the table's tag, 0
// when absent (most tags are empty: nothing to look for).
int MarcaDaChave(const std::string& tag, const std::string& chave) {
  if (tag.empty()) return 0;
  std::string agulha;
  agulha.reserve(chave.size() + 2);
  agulha.push_back('.');
  agulha += chave;
  agulha.push_back('.');
  return Posicao(tag, agulha);
}

// One keyed table's rows from key `de` to `ate`. `classes` says when two
// keys give the same row text: -1 never, n > 0 when they are equal modulo
// n (a text of the last digits of a key of 0 or more), 0 not known. A key
// whose text is already in the table adds no row. Into a table still empty
// with the repeats known, rows go in without the look-up by text and the
// headers are set once.
void Escreve(RodadaMLP& r, int t, long long de, long long ate, long long deslocamento,
             std::string (*texto)(long long), long long classes) {
  const AcumuladorMLP& a = r.acum[static_cast<size_t>(t)];
  TabelaEstatMLP& tab = r.res.tabelas[static_cast<size_t>(t)];
  const std::string& tag = r.op.tags[static_cast<size_t>(t)];
  const bool ibov = t == kTabIbovA || t == kTabIbovB;
  size_t linhas = 0;
  for (long long k = de; k <= ate; ++k)
    if (a.Cont(k + deslocamento) > 0) ++linhas;
  if (linhas == 0) return;
  const std::string tipo = NomeTabelaMLP(t);
  const bool direto = tab.linhas.empty() && (classes < 0 || (classes > 0 && de >= 0));
  std::vector<bool> visto(direto && classes > 0 ? static_cast<size_t>(classes) : 0);
  if (direto) {
    CabecalhosMLP(tab, tipo, r.estado.DecimaisAtivo, r.op.chkPTab);
    tab.linhas.reserve(linhas);
  }
  for (long long k = de; k <= ate; ++k) {
    const long long i = k + deslocamento;
    const double C = a.Cont(i);
    if (!(C > 0)) continue;
    const double v = r.op.chkPTab ? ArredondaMLP(a.Gan(i) * 100 / C, 2) : ArredondaMLP(a.Res(i) / C, 2);
    std::string chave = texto(k);
    const int marca = MarcaDaChave(tag, chave);
    if (!direto) {
      FormataValorMLP(tab, tipo, chave, a.Res(i), C, v, marca, r.estado.DecimaisAtivo, r.op.chkPTab);
    } else if (classes > 0 && visto[static_cast<size_t>(k % classes)]) {
      continue;
    } else {
      if (classes > 0) visto[static_cast<size_t>(k % classes)] = true;
      AcrescentaLinhaMLP(tab, std::move(chave), a.Res(i), C, v, marca, r.estado.DecimaisAtivo);
    }
    if (ibov && r.estado.FaixaAtual == std::to_string(k) + (t == kTabIbovA ? "A" : "B")) tab.linhas.back().negrito = true;
  }
}

std::string D2(long long k) { return Digitos(k, 2); }
std::string D3(long long k) { return Digitos(k, 3); }
std::string D4(long long k) { return Digitos(k, 4); }
std::string D5(long long k) { return Digitos(k, 5); }
std::string Simples(long long k) { return std::to_string(k); }
std::string K(long long k) { return std::to_string(k) + "K"; }
std::string Feriado(long long k) { return k == 0 ? "Antes" : k == 1 ? "Depois" : "Normal"; }
std::string Letra(long long k) { return std::string(1, static_cast<char>(k)); }
std::string SerieN(long long k) { return std::string(1, static_cast<char>(k / 100)) + Digitos(k % 100, 2); }

}  // namespace

std::string TextoSeguidasMLP(long long k) { return (k > 0 ? "" : "-") + Digitos(std::llabs(k), 2); }

void SomaAno(RodadaMLP& r, const std::string& ano, double net, double peso) { Grupo(r.ano, ano, net, peso, r, FechaAno); }
void SomaAnoMes(RodadaMLP& r, const std::string& am, double net, double peso) {
  Grupo(r.anoMes, am, net, peso, r, FechaAnoMes);
}
void SomaSerie(RodadaMLP& r, const std::string& s, double net, double peso) { Grupo(r.serie, s, net, peso, r, FechaSerie); }

void FechaTabelasMLP(RodadaMLP& r) {
  // The streaks one trade further: what the next trade would get. The last
  // trade is the last one the run took in, not one past the cut date.
  const double m = ResultadoListaMLP(r, r.ultimaProcessada);
  if (std::isnan(m)) r.PulaAntes = r.PulaAntes > 0 ? r.PulaAntes + 1 : 1;
  else if (m > 0) r.PulaAntes = r.PulaAntes > 0 ? r.PulaAntes + 1 : 1;
  else if (m == 0) r.PulaAntes = 1;
  else r.PulaAntes = r.PulaAntes < 0 ? r.PulaAntes - 1 : -1;
  const double g = r.gAnterior;
  if (g > 0) r.PulaDepois = r.PulaDepois > 0 ? r.PulaDepois + 1 : 1;
  else if (g == 0) r.PulaDepois = 1;
  else r.PulaDepois = r.PulaDepois < 0 ? r.PulaDepois - 1 : -1;
  r.res.PulaAntes = r.PulaAntes;
  r.res.PulaDepois = r.PulaDepois;

  FechaSerie(r);
  TabelaEstatMLP& series = r.res.tabelas[kTabSerie];
  if (series.ordenada)
    std::stable_sort(series.linhas.begin(), series.linhas.end(),
                     [](const LinhaTabelaMLP& a, const LinhaTabelaMLP& b) { return a.texto > b.texto; });
  r.estado.PrimeiraSerie = series.linhas.empty() ? "" : series.linhas.front().texto;
  if (!r.ano.texto.empty()) FechaAno(r);
  if (r.pesoTotal != 0)
    FormataValorMLP(r.res.tabelas[kTabAno], "Ano", "Total", r.total, r.pesoTotal, ArredondaMLP(r.total / r.pesoTotal, 2),
                    0, r.estado.DecimaisAtivo, r.op.chkPTab);
  if (!r.anoMes.texto.empty()) FechaAnoMes(r);

  const bool resumo = r.op.chkFiltroResumo;
  Escreve(r, kTabMes, 1, 12, 0, D2, 100);
  if (!resumo) {
    Escreve(r, kTabIbovA, 10, 99, 0, K, -1);
    Escreve(r, kTabIbovB, 10, 99, 0, K, -1);
    Escreve(r, kTabFeriado, 0, 2, 0, Feriado, -1);
    Escreve(r, kTabLetraSerie, 65, 90, 0, Letra, -1);
  }
  Escreve(r, kTabSemana, 2, 6, 0, Simples, -1);
  Escreve(r, kTabDia, 1, 31, 0, D2, 100);
  Escreve(r, kTabHora, 0, 24, 0, D2, 100);
  Escreve(r, kTabHoraMin, 0, 2359, 0, D4, 10000);
  Escreve(r, kTabMinuto, 0, 59, 0, D2, 100);
  if (!resumo) {
    // Below 25600 the letter's code stays within one character: every key
    // has a text of its own.
    Escreve(r, kTabSerXNOperSerie, 6500, r.max19, 0, SerieN, r.max19 < 25600 ? -1 : 0);
    Escreve(r, kTabMesXNOperMes, 101, r.max9, 0, D5, 100000);
    Escreve(r, kTabNBarras, 0, r.maxBarras, 0, D5, 100000);
    Escreve(r, kTabNOperMes, 0, r.maxMes, 0, D3, 1000);
    Escreve(r, kTabNOperSerie, 0, r.maxSerie, 0, D3, 1000);
    // The day ordinals and their cumulative table: row k of the latter
    // holds every trade among the first k of its day.
    AcumuladorMLP& dia = r.acum[kTabNOperDia];
    double C = 0, S = 0, W = 0;
    for (long long k = 1; k <= r.maxDia; ++k) {
      Escreve(r, kTabNOperDia, k, k, 0, D3, 1000);
      C += dia.Cont(k);
      S += dia.Res(k);
      W += dia.Gan(k);
      const double v = C == 0 ? 0 : r.op.chkPTab ? ArredondaMLP(W * 100 / C, 2) : ArredondaMLP(S / C, 2);
      const std::string chave = D3(k);
      FormataValorMLP(r.res.tabelas[kTabAcuNOperDia], "Acu Nº Oper Dia", chave, S, C, v,
                      Posicao(r.op.tags[kTabAcuNOperDia], "." + chave + "."), r.estado.DecimaisAtivo, r.op.chkPTab);
    }
  }
  Escreve(r, kTabPulaAntes, -100, 100, 100, TextoSeguidasMLP, 0);
}

}  // namespace qv
