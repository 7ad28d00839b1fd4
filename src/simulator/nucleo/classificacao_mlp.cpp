// A trade with a value, from its keys to the tables: the filter pass (a
// ticked key anywhere leaves the trade in with result 0 and the exclusion
// weight), the "Pula Depois" streak, the outcome choice, the accumulation
// and the control breaks of the series, year and year-month rows, then the
// running total.
#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "simulator/nucleo/linhas_mlp.h"
#include "simulator/nucleo/rodada_interna_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

// The keys of one trade that depend on the run (trade numbers, bar count).
struct ChavesMLP {
  long long q9 = -1, barras = -1, i19 = -1;
};

bool Filtra(const std::string& tag, const std::string& chave) {
  return !tag.empty() && tag.find("." + chave + ".") != std::string::npos;
}

// The trade into every table's accumulators, when its outcome is one the
// window's option counts.
void Acumula(RodadaMLP& r, const OperacaoPreparadaMLP& p, const ChavesMLP& k, double net, double peso, bool segunda) {
  const OpcoesMLP& o = r.op;
  const bool resumo = o.chkFiltroResumo;
  bool acumula = true;
  switch (o.optLP) {
    case 1: acumula = net > 0; break;
    case 2: acumula = net < 0; break;
    case 3: acumula = net == 0; break;
    case 4: acumula = net >= 0; break;
    case 5: acumula = net <= 0; break;
    default: break;
  }
  if (!acumula) return;
  auto& A = r.acum;
  SomaAno(r, p.ano, net, peso);
  const int oc = net > 0 ? 0 : net == 0 ? 1 : 2;
  if (!resumo) {
    if (r.NOperSerie > r.maxSerie) r.maxSerie = r.NOperSerie;
    A[kTabNOperSerie].Soma(r.NOperSerie, peso, net);
  }
  // Element 0 counts every trade once; a trade number of 0 (under
  // "Filtros Resumidos") adds nothing more.
  if (peso == 1) {
    r.contSerie[oc][0] += 1;
    if (r.NOperSerie >= 1 && r.NOperSerie < 1000) r.contSerie[oc][static_cast<size_t>(r.NOperSerie)] += 1;
  }
  if (!resumo) {
    if (r.NOperMes > r.maxMes) r.maxMes = r.NOperMes;
    A[kTabNOperMes].Soma(r.NOperMes, peso, net);
  }
  if (peso == 1) {
    r.contMes[oc][0] += 1;
    if (r.NOperMes >= 1 && r.NOperMes < 1000) r.contMes[oc][static_cast<size_t>(r.NOperMes)] += 1;
  }
  SomaAnoMes(r, p.anoMes, net, peso);
  if (o.testeAutomatico) return;
  SomaSerie(r, p.simbolo, net, peso);
  A[kTabMes].Soma(p.mes, peso, net);
  if (!resumo) {
    if (p.ibovA >= 0) A[kTabIbovA].Soma(p.ibovA, peso, net);
    if (p.ibovB >= 0) A[kTabIbovB].Soma(p.ibovB, peso, net);
    if (p.antes) A[kTabFeriado].Soma(0, peso, net);
    if (p.depois) A[kTabFeriado].Soma(1, peso, net);
    if (!p.antes && !p.depois) A[kTabFeriado].Soma(2, peso, net);
    A[kTabLetraSerie].Soma(p.codigoLetra, peso, net);
  }
  A[kTabSemana].Soma(p.semana, peso, net);
  A[kTabDia].Soma(p.dia, peso, net);
  A[kTabHora].Soma(p.hora, peso, net);
  A[kTabHoraMin].Soma(p.horaMin, peso, net);
  A[kTabMinuto].Soma(p.minuto, peso, net);
  if (resumo) return;
  if (segunda) {
    A[kTabSerXNOperSerie].Soma(k.i19, peso, net);
    if (k.i19 > r.max19) r.max19 = k.i19;
    A[kTabMesXNOperMes].Soma(k.q9, peso, net);
    if (k.q9 > r.max9) r.max9 = k.q9;
  }
  if (k.barras >= 0) {
    A[kTabNBarras].Soma(k.barras, peso, net);
    if (k.barras > r.maxBarras) r.maxBarras = k.barras;
  }
  A[kTabNOperDia].Soma(r.NOperDia, peso, net);
  if (r.NOperDia > r.maxDia) r.maxDia = r.NOperDia;
}

}  // namespace

void ClassificaMLP(RodadaMLP& r, int j, double net, double peso, double custo) {
  const OpcoesMLP& o = r.op;
  const auto& tag = o.tags;
  const OperacaoPreparadaMLP& p = r.prep.ops[static_cast<size_t>(j)];
  bool excl = peso == kMarcaMLP;
  auto testa = [&](int t, const std::string& chave) {
    if (Filtra(tag[static_cast<size_t>(t)], chave)) excl = true;
  };
  // A table's key text is built only when the table has a ticked row.
  auto testaN = [&](int t, long long k, int largura) {
    const auto i = static_cast<size_t>(t);
    if (!tag[i].empty() && r.marcas[i].Marcada(tag[i], k, largura, r.acum[i].limite)) excl = true;
  };
  ChavesMLP k;
  const bool resumo = o.chkFiltroResumo;
  testa(kTabSerie, p.textoSerie);
  testa(kTabAno, p.ano);
  testa(kTabAnoMes, p.anoMes);
  testaN(kTabMes, p.mes, 2);
  if (!resumo) {
    if (p.ibovA >= 0 && !tag[kTabIbovA].empty()) testa(kTabIbovA, std::to_string(p.ibovA) + "K");
    if (p.ibovB >= 0 && !tag[kTabIbovB].empty()) testa(kTabIbovB, std::to_string(p.ibovB) + "K");
    const std::string& tf = tag[kTabFeriado];
    if (!tf.empty() && ((p.antes && Filtra(tf, "Antes")) || (p.depois && Filtra(tf, "Depois")) ||
                        (!p.antes && !p.depois && Filtra(tf, "Normal"))))
      excl = true;
    testa(kTabLetraSerie, p.letra);
  }
  if (!tag[kTabSemana].empty()) testa(kTabSemana, std::to_string(p.semana));
  testaN(kTabDia, p.dia, 2);
  testaN(kTabHora, p.hora, 2);
  testaN(kTabHoraMin, p.horaMin, 4);
  testaN(kTabMinuto, p.minuto, 2);
  const bool segunda = r.classificadas;
  if (!resumo) {
    AvancaNumerosMLP(r, j);
    testaN(kTabNOperSerie, r.NOperSerie, 3);
    testaN(kTabNOperMes, r.NOperMes, 3);
    testaN(kTabNOperDia, r.NOperDia, 3);
    testaN(kTabAcuNOperDia, r.NOperDia, 3);
    if (segunda) {
      if (!tag[kTabSerXNOperSerie].empty()) testa(kTabSerXNOperSerie, p.letra + Digitos(r.NOperSerie, 2));
      k.i19 = p.codigoLetra * 100 + r.NOperSerie % 100;
      k.q9 = p.mes * 100 + r.NOperMes % 100;
      testaN(kTabMesXNOperMes, k.q9, 5);
    }
    if (p.temMinutos && r.passoBarras != 0) {
      k.barras = static_cast<long long>(ArredondaMLP(p.minutos / r.passoBarras, 0));
      testaN(kTabNBarras, k.barras, 5);
    }
  }
  const double netAntes = net;
  if (excl) {
    net = 0;
    peso = kMarcaMLP;
  }
  // "Pula Depois": the streak of the surviving trades' gross results.
  if (!segunda) {
    // The first trade starts the streak from its own result, also when a
    // filter leaves it out.
    r.gAnterior = netAntes + custo;
  } else if (peso != kMarcaMLP) {
    const double g = r.gAnterior;
    if (g > 0) r.PulaDepois = r.PulaDepois > 0 ? r.PulaDepois + 1 : 1;
    else if (g == 0) r.PulaDepois = 1;
    else r.PulaDepois = r.PulaDepois < 0 ? r.PulaDepois - 1 : -1;
    r.gAnterior = net + custo;
    if (!tag[kTabPulaDepois].empty() && Filtra(tag[kTabPulaDepois], TextoSeguidasMLP(r.PulaDepois))) {
      net = 0;
      peso = kMarcaMLP;
    }
    r.acum[kTabPulaDepois].Soma(r.PulaDepois + 100, peso, net);
  }
  r.classificadas = true;
  Acumula(r, p, k, net, peso, segunda);
  PatrimonioMLP(r, j, net, peso, true);
}

void PatrimonioMLP(RodadaMLP& r, int j, double net, double peso, bool noTotal) {
  ResultadoRodadaMLP& res = r.res;
  const auto i = static_cast<size_t>(j);
  if (noTotal) {
    r.total += net;
    res.Acumulado[i] = r.total;
    if (r.total > r.maximo) r.maximo = r.total;
    if (r.total < r.minimo) r.minimo = r.total;
    r.pesoTotal += peso;
    r.algumaNoTotal = true;
  }
  const double entrada = r.prep.ops[i].entrada;
  if (net == kMarcaMLP && !noTotal) res.PrecoSaidaMLP[i] = kMarcaMLP;
  else if (!std::isnan(entrada)) res.PrecoSaidaMLP[i] = ArredondaMLP(r.op.CV != 0 ? entrada - net : entrada + net, 2);
  if (res.Acumulado[i] == 0 && r.total != 0) res.Acumulado[i] = r.total;
  if (peso == kMarcaMLP) {
    ++res.NumExcluidas;
    res.MarcaFiltro[i] = kMarcaMLP;
  }
}

}  // namespace qv
