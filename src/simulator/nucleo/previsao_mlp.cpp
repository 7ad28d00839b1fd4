// The run's last stage: the "Pula Depois" rows, the next trade's keys with
// their chance of a hit, the outcome shares, the next-trade probability and
// the equity figures. The next trade is the one that would follow the last
// trade the run took in, on the first calendar day after the strategy's
// final date (after the cut date when one is set); every count it reads
// comes from trades before it.
#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "simulator/nucleo/linhas_mlp.h"
#include "simulator/nucleo/rodada_interna_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

struct Chances {
  double num = 0, soma = 0;
};

void Acrescenta(std::string& legenda, const std::string& linha) { legenda += "\r\n" + linha; }

int AchaLinha(TabelaEstatMLP& t, const std::string& texto) {
  for (size_t i = 0; i < t.linhas.size(); ++i)
    if (t.linhas[i].texto == texto) return static_cast<int>(i);
  return -1;
}

// The forecast on a streak table; `conta` when its chance enters the
// probability.
void Seguidas(RodadaMLP& r, int p, int t, const std::string& cabeca, const std::string& palavra, bool conta,
              Chances& ch) {
  TabelaEstatMLP& tab = r.res.tabelas[static_cast<size_t>(t)];
  const std::string chave = p >= 0 ? Digitos(p, 2) : "-" + Digitos(-static_cast<long long>(p), 2);
  std::string& legenda = r.res.lblMLP;
  const int i = AchaLinha(tab, chave);
  if (i >= 0) {
    tab.linhas[static_cast<size_t>(i)].negrito = true;
    const int v = p < 0 ? i - 1 : i + 1;
    // A streak at the table's edge has no neighbour to measure by: no chance.
    if (v >= 0 && static_cast<size_t>(v) < tab.linhas.size() && !tab.linhas[static_cast<size_t>(v)].marcada) {
      const auto b = LeNumero(tab.linhas[static_cast<size_t>(i)].celulas[1]);
      const auto a = LeNumero(tab.linhas[static_cast<size_t>(v)].celulas[1]);
      if (b && a && *b != 0) {
        const double c = ArredondaMLP(p < 0 ? (1 - *a / *b) * 100 : *a * 100 / *b, 0);
        Acrescenta(legenda, cabeca + std::to_string(p) + "   Chance Acerto: " + TextoNumero(c) + " %");
        if (conta) {
          ch.num += 1;
          ch.soma += c;
        }
      }
    }
  }
  if (legenda.find(palavra) == std::string::npos) Acrescenta(legenda, cabeca + std::to_string(p));
}

void Numero(RodadaMLP& r, long long n, int t, const std::array<std::array<double, 1000>, 3>& cont,
            const std::string& cabeca, const std::string& palavra, Chances& ch) {
  TabelaEstatMLP& tab = r.res.tabelas[static_cast<size_t>(t)];
  std::string& legenda = r.res.lblMLP;
  const int i = AchaLinha(tab, Digitos(n, 3));
  if (i >= 0) {
    tab.linhas[static_cast<size_t>(i)].negrito = true;
    if (n >= 0 && n <= 999) {
      const auto k = static_cast<size_t>(n);
      const double W = cont[0][k], T = cont[1][k], L = cont[2][k];
      if (W + T + L != 0) {
        const double c = ArredondaMLP(W * 100 / (W + T + L), 0);
        ch.num += 1;
        ch.soma += c;
        Acrescenta(legenda, cabeca + std::to_string(n) + "   Chance Acerto: " + TextoNumero(c) + " %");
      }
    }
  }
  if (legenda.find(palavra) == std::string::npos) Acrescenta(legenda, cabeca + std::to_string(n));
}

// The month of the day after `amd` (yyyymmdd); 0 when it does not read.
int MesSeguinte(const std::string& amd) {
  if (amd.size() < 8) return 0;
  const auto a = LeInteiro(amd.substr(0, 4)), m = LeInteiro(amd.substr(4, 2)), d = LeInteiro(amd.substr(6, 2));
  if (!a || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return 0;
  int ano = 0, mes = 0, dia = 0;
  DataDosDias(DiasDesdeEpoca(*a, static_cast<int>(*m), static_cast<int>(*d)) + 1, ano, mes, dia);
  return mes;
}

}  // namespace

void PrevisaoMLP(RodadaMLP& r) {
  const OpcoesMLP& o = r.op;
  EstadoMLP& e = r.estado;
  ResultadoRodadaMLP& res = r.res;
  const AcumuladorMLP& pd = r.acum[kTabPulaDepois];
  for (long long v = -100; v <= 100; ++v) {
    const double C = pd.Cont(v + 100);
    if (!(C > 0)) continue;
    const double val = o.chkPTab ? ArredondaMLP(pd.Gan(v + 100) * 100 / C, 2) : ArredondaMLP(pd.Res(v + 100) / C, 2);
    const std::string chave = TextoSeguidasMLP(v);
    FormataValorMLP(res.tabelas[kTabPulaDepois], "Pula Depois", chave, pd.Res(v + 100), C, val,
                    Posicao(o.tags[kTabPulaDepois], "." + chave + "."), e.DecimaisAtivo, o.chkPTab);
  }
  Chances ch;
  Seguidas(r, r.PulaAntes, kTabPulaAntes, "PulaAntes da próxima operação = ", "PulaAntes", false, ch);
  Seguidas(r, r.PulaDepois, kTabPulaDepois, "PulaDepois da próxima operação = ", "PulaDepois", true, ch);
  // A new month starts the month's trade numbers again.
  std::string fim = o.DataCorte.empty() ? DataParaAMD(o.DataFinal).value_or("") : o.DataCorte.substr(0, 8);
  const OperacaoPreparadaMLP* ultima = r.ultimaProcessada >= 0 ? &r.prep.ops[static_cast<size_t>(r.ultimaProcessada)] : nullptr;
  // Without a readable final date the next trade follows the last one's day.
  if (MesSeguinte(fim) == 0 && ultima) fim = ultima->carimbo.substr(0, 8);
  const int proximo = MesSeguinte(fim);
  const long long ultimoMes = ultima ? ultima->mesLista : -1;
  if (ultimoMes < 0 || ultimoMes != proximo) r.NOperMes = 0;
  if (!o.chkFiltroResumo) {
    Numero(r, r.NOperMes + 1, kTabNOperMes, r.contMes, "Nº Oper Mês da próxima operação = ", "Nº Oper Mês", ch);
    Numero(r, r.NOperSerie + 1, kTabNOperSerie, r.contSerie, "Nº Oper Série da próxima operação = ", "Nº Oper Série",
           ch);
  }
  const double W = r.contMes[0][0], T = r.contMes[1][0], L = r.contMes[2][0], N = W + T + L;
  ch.num += 1;
  if (N != 0) ch.soma += ArredondaMLP((W + T) * 100 / N, 0);
  e.PctAcertoMLP = 0;
  if (N != 0) {
    res.optLP1 = "Lucros (" + TextoNumero(ArredondaMLP(W * 100 / N, 0)) + "%)";
    e.PctAcertoMLP = ArredondaMLP(W * 100 / N, 0);
    res.optLP2 = "Perdas (" + TextoNumero(ArredondaMLP(L * 100 / N, 0)) + "%)";
    res.optLP3 = "Empates (" + TextoNumero(ArredondaMLP(T * 100 / N, 0)) + "%)";
  }
  const double P = ArredondaMLP(ch.soma / ch.num, 0);
  res.corChance = P >= 50 ? CorMLP{0, 255, 255} : CorMLP{255, 128, 0};
  const auto& linhasAno = res.tabelas[kTabAno].linhas;
  if (!linhasAno.empty() && linhasAno.front().celulas.size() > 1 && linhasAno.front().celulas[1] != "0")
    res.lblChance = "Próx.Prob.:\r\n" + TextoNumero(P) + " %";
  res.Maximo = r.maximo;
  res.Minimo = r.algumaNoTotal ? r.minimo : 0;
  res.Total = r.total;
  std::vector<bool> mostrada(res.Acumulado.size());
  std::vector<int> anos(res.Acumulado.size());
  for (size_t i = 0; i < mostrada.size(); ++i) {
    mostrada[i] = res.processada[i] && res.MarcaFiltro[i] != kMarcaMLP;
    anos[i] = r.prep.ops[i].anoNum;
  }
  res.evolucao = DesenhaEvolucaoMLP(res.Acumulado, mostrada, anos, res.Maximo, res.Minimo, res.Total);
  e.MaiorDrawDown = res.evolucao.MaiorDrawDown;
  e.R2Evolucao = res.evolucao.R2Evolucao;
}

}  // namespace qv
