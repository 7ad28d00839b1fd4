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

long long Num(const std::string& t, size_t p, size_t n) {
  const auto v = LeInteiro(t.substr(p, n));
  return v ? *v : 0;
}

// The keys of one trade in the keyed tables.
struct ChavesMLP {
  long long mes = 0, semana = 0, dia = 0, hora = 0, horaMin = 0, minuto = 0, q9 = -1, barras = -1, i19 = -1;
  long long ibovA = -1, ibovB = -1, letra = 0;
  bool antes = false, depois = false;
};

bool Filtra(const std::string& tag, const std::string& chave) { return tag.find("." + chave + ".") != std::string::npos; }

long long Faixa(const std::string& lista, const std::string& data) {
  const size_t p = lista.find("@" + data);
  if (p == std::string::npos || p + 12 > lista.size()) return -1;
  const auto v = LeInteiro(lista.substr(p + 10, 2));
  return v ? *v : -1;
}

// The trade into every table's accumulators, when its outcome is one the
// window's option counts.
void Acumula(RodadaMLP& r, const ChavesMLP& k, const std::string& c, const std::string& sym, double net, double peso,
             bool segunda) {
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
  SomaAno(r, c.substr(0, 4), net, peso);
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
  SomaAnoMes(r, c.substr(0, 6), net, peso);
  if (o.testeAutomatico) return;
  SomaSerie(r, sym, net, peso);
  A[kTabMes].Soma(k.mes, peso, net);
  if (!resumo) {
    if (k.ibovA >= 0) A[kTabIbovA].Soma(k.ibovA, peso, net);
    if (k.ibovB >= 0) A[kTabIbovB].Soma(k.ibovB, peso, net);
    if (k.antes) A[kTabFeriado].Soma(0, peso, net);
    if (k.depois) A[kTabFeriado].Soma(1, peso, net);
    if (!k.antes && !k.depois) A[kTabFeriado].Soma(2, peso, net);
    A[kTabLetraSerie].Soma(k.letra, peso, net);
  }
  A[kTabSemana].Soma(k.semana, peso, net);
  A[kTabDia].Soma(k.dia, peso, net);
  A[kTabHora].Soma(k.hora, peso, net);
  A[kTabHoraMin].Soma(k.horaMin, peso, net);
  A[kTabMinuto].Soma(k.minuto, peso, net);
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

void ClassificaMLP(RodadaMLP& r, int j, const std::string& c, const std::string& cs, double net, double peso,
                   double custo) {
  const OpcoesMLP& o = r.op;
  const auto& tag = o.tags;
  const LinhaTabOperMLP& linha = r.estado.TabOperMLP[static_cast<size_t>(j)];
  const std::string& sym = linha[8];
  bool excl = peso == kMarcaMLP;
  auto testa = [&](int t, const std::string& chave) {
    if (Filtra(tag[static_cast<size_t>(t)], chave)) excl = true;
  };
  ChavesMLP k;
  const bool resumo = o.chkFiltroResumo;
  testa(kTabSerie, TextoSerieMLP(sym));
  testa(kTabAno, c.substr(0, 4));
  testa(kTabAnoMes, c.substr(0, 6));
  k.mes = Num(c, 4, 2);
  testa(kTabMes, Digitos(k.mes, 2));
  const std::string letra = sym.size() >= 4 ? sym.substr(3, 1) : "";
  if (!resumo) {
    const std::string data = c.substr(0, 8);
    k.ibovA = Faixa(r.estado.IbovA, data);
    if (k.ibovA >= 0) testa(kTabIbovA, std::to_string(k.ibovA) + "K");
    k.ibovB = Faixa(r.estado.IbovB, data);
    if (k.ibovB >= 0) testa(kTabIbovB, std::to_string(k.ibovB) + "K");
    k.antes = r.estado.Feriados[0].find("@" + data) != std::string::npos;
    k.depois = r.estado.Feriados[1].find("@" + data) != std::string::npos;
    const std::string& tf = tag[kTabFeriado];
    if ((Filtra(tf, "Antes") && k.antes) || (Filtra(tf, "Depois") && k.depois) ||
        (Filtra(tf, "Normal") && !k.antes && !k.depois))
      excl = true;
    testa(kTabLetraSerie, letra);
    k.letra = letra.size() == 1 && letra[0] >= 'A' && letra[0] <= 'Z' ? letra[0] : 0;
  }
  k.dia = Num(c, 6, 2);
  k.semana = DiaSemana(static_cast<int>(k.dia), static_cast<int>(k.mes), static_cast<int>(Num(c, 0, 4)));
  k.hora = Num(c, 8, 2);
  k.horaMin = Num(c, 8, 4);
  k.minuto = Num(c, 10, 2);
  testa(kTabSemana, std::to_string(k.semana));
  testa(kTabDia, Digitos(k.dia, 2));
  testa(kTabHora, Digitos(k.hora, 2));
  testa(kTabHoraMin, Digitos(k.horaMin, 4));
  testa(kTabMinuto, Digitos(k.minuto, 2));
  const bool segunda = r.classificadas;
  if (!resumo) {
    r.NOperSerie = sym != r.simboloAnterior ? 1 : r.NOperSerie + 1;
    r.NOperMes = c.substr(0, 6) != r.carimboAnterior.substr(0, 6) ? 1 : r.NOperMes + 1;
    r.NOperDia = c.substr(0, 8) != r.carimboAnterior.substr(0, 8) ? 1 : r.NOperDia + 1;
    testa(kTabNOperSerie, Digitos(r.NOperSerie, 3));
    testa(kTabNOperMes, Digitos(r.NOperMes, 3));
    testa(kTabNOperDia, Digitos(r.NOperDia, 3));
    testa(kTabAcuNOperDia, Digitos(r.NOperDia, 3));
    r.carimboAnterior = c;
    r.simboloAnterior = sym;
    if (segunda) {
      testa(kTabSerXNOperSerie, letra + Digitos(r.NOperSerie, 2));
      k.i19 = k.letra * 100 + r.NOperSerie % 100;
      k.q9 = k.mes * 100 + r.NOperMes % 100;
      testa(kTabMesXNOperMes, Digitos(k.q9, 5));
    }
    const auto b = LeNumero(MinutosEntre(cs, c, o.intervalo));
    if (b) {
      k.barras = static_cast<long long>(ArredondaMLP(*b, 0));
      testa(kTabNBarras, Digitos(k.barras, 5));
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
    const std::string chave = (r.PulaDepois > 0 ? "" : "-") + Digitos(std::llabs(r.PulaDepois), 2);
    if (Filtra(tag[kTabPulaDepois], chave)) {
      net = 0;
      peso = kMarcaMLP;
    }
    r.acum[kTabPulaDepois].Soma(r.PulaDepois + 100, peso, net);
  }
  r.classificadas = true;
  Acumula(r, k, c, sym, net, peso, segunda);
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
  const auto entrada = LeNumero(r.estado.TabOperMLP[i][1]);
  if (net == kMarcaMLP && !noTotal) res.PrecoSaidaMLP[i] = kMarcaMLP;
  else if (entrada) res.PrecoSaidaMLP[i] = ArredondaMLP(r.op.CV != 0 ? *entrada - net : *entrada + net, 2);
  if (res.Acumulado[i] == 0 && r.total != 0) res.Acumulado[i] = r.total;
  if (peso == kMarcaMLP) {
    ++res.NumExcluidas;
    res.MarcaFiltro[i] = kMarcaMLP;
  }
}

}  // namespace qv
