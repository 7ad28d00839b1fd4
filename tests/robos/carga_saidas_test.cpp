// A thousand generated trading days with exits: robots of every exit
// setting, signals that sell and buy back at a gain or a loss, the chart's
// 6-minute bars and the quotes moving through the whole session to the
// close, router answers of every kind for entries and exits (fills,
// partials, rejections, cancellations, silence), the switch, the router's
// window, exit commands by hand, the remote zeroing and the next day. On
// every tick the harness holds the engine to its promises (one entry and
// one exit per robot and day, exits of the executed quantity, prices on the
// tick, only exits after a remote zeroing, no robot whose signal has bought
// back left in position from the 16:42 bar on) and this test adds: the
// robots' money adds up to every total.
#include <gtest/gtest.h>

#include <random>

#include "dia_vx.h"
#include "platform/numeros.h"
#include "posicao_vx.h"
#include "robos/comandos_vx.h"
#include "robos/texto_vx.h"

namespace qv::teste {
namespace {

constexpr const char* kVariantesGeradas[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};

// A day's random choices.
class Sorteio {
 public:
  explicit Sorteio(unsigned semente) : g_(semente) {}
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
  bool Chance(int emCem) { return Entre(1, 100) <= emCem; }
  template <size_t N>
  const char* Um(const char* const (&v)[N]) {
    return v[Entre(0, N - 1)];
  }

 private:
  std::mt19937 g_;
};

RoteiroVX RoteiroGerado(Sorteio& s) {
  static const char* const kCodigos[] = {"4", "4", "4", "3", "3", "5", "7", "8", "9", "1", "0", ""};
  RoteiroVX r;
  r.silencio = s.Chance(8);
  r.respostas.clear();
  for (int k = s.Entre(1, 4); k > 0; --k)
    r.respostas.push_back({s.Um(kCodigos), s.Chance(70) ? "" : std::to_string(s.Entre(0, 6)), ""});
  return r;
}

// The robots' money against the stop groups' totals ("" when they agree).
std::string TotaisDosGrupos(const DiaVX& d) {
  for (int g = 0; g < kGruposVX; ++g) {
    double soma = 0;
    for (const LinhaRoboVX& r : d.e.robos)
      if (r.emUso && r.l2N == std::string(1, static_cast<char>('A' + g)))
        soma += NumVX(TrocaVX(r.lFinanc, "R$ ", "")).value_or(0);
    if (soma != d.e.TotalGrupo[g])
      return std::string("grupo ") + static_cast<char>('A' + g) + ": robôs " + TextoVX(soma) + ", total " +
             TextoVX(d.e.TotalGrupo[g]);
  }
  return "";
}

// The rows in use as a failing day leaves them: status before and after
// the tick, money, and the sell and buy orders' status and fill.
std::string Robos(const DiaVX& d, const EstadoGerenciadorVX& antes) {
  std::string t;
  for (int i = 0; i < kRobosVX; ++i) {
    const LinhaRoboVX& r = d.e.robos[i];
    if (!r.emUso) continue;
    t += " [" + std::to_string(i) + " " + r.rPapel + " " + antes.robos[i].lStatus + "->" + r.lStatus + " " + r.lFinanc +
         " v=" + r.venda.status + "/" + r.venda.exec + " c=" + r.compra.status + "/" + r.compra.exec + "]";
  }
  return t;
}

struct ResultadoDiaSaidas {
  std::vector<std::string> violacoes;
  size_t entradas = 0, saidas = 0;
};

// One generated day, from 09:00 to past the close.
ResultadoDiaSaidas DiaComSaidas(unsigned semente) {
  Sorteio s(semente);
  DiaVX d({2026, 12, 15, 9, 0, 0, 0});
  d.e.AjusteMax = "50";
  d.Liga();
  static const char* const kSG[] = {"Nenhum", "0", "150", "300", "abc"};
  static const char* const kSGf[] = {"Nenhum", "Nenhum", "0", "100", "150"};
  static const char* const kSL[] = {"Nenhum", "100", "200", "400"};
  static const char* const kAjusteS[] = {"0", "10", "Pré-Envio", "Pré-Envio", "x"};
  static const char* const kPapeis[] = {"WIN", "WIN", "IND", "WINZ26"};
  for (int n = s.Entre(1, 20); n > 0; --n) {
    const int i = s.Entre(0, kRobosVX - 1);
    const std::string ajuste = std::to_string(5 * s.Entre(0, 4));
    const std::string sgf = s.Um(kSGf);
    const std::string sg = s.Um(kSG);
    const std::string nome = std::string(s.Um(kVariantesGeradas)) + (s.Chance(50) ? "N" : "P") +
                             (s.Chance(60) ? "16A" : "12A") + ajuste + (sgf != "Nenhum" ? "F" + sgf : "G" + sg);
    d.Robo(i, s.Um(kPapeis), std::to_string(s.Entre(1, 5)), nome, ajuste,
           std::string(1, static_cast<char>('A' + s.Entre(0, 11))));
    LinhaRoboVX& r = d.e.robos[i];
    r.rSG = sg;
    r.rSGf = sgf;
    r.rSL = s.Um(kSL);
    r.rAjusteS = s.Um(kAjusteS);
    r.rZerar = s.Entre(0, 1);
    r.rTimer = s.Chance(30) ? "5" : "";
    r.rAjusteT = "10";
    r.rLimiteTimerS = "100";
    d.Roteiro(i, s.Chance(50) ? RoteiroVX{} : RoteiroGerado(s));
    d.RoteiroSaida(i, RoteiroGerado(s));
  }
  for (int g = 0; g < kGruposVX; ++g) d.e.grupos[g].configurado = s.Chance(50);

  // The four series: their sell and buy records as published so far, and
  // when each sells (the morning) and buys back (mostly after midday).
  std::array<std::string, 5> vendas{}, compras{};
  std::array<int, 5> horaVenda{}, horaCompra{};
  auto agenda = [&] {
    for (int k = 1; k <= 4; ++k) {
      horaVenda[k] = s.Entre(9 * 60, 11 * 60 + 30);
      horaCompra[k] = s.Chance(70) ? s.Entre(12 * 60, 16 * 60 + 50) : s.Entre(horaVenda[k] + 5, 12 * 60);
    }
  };
  agenda();
  double preco = 125000 + 5 * s.Entre(-200, 200);
  const double tendencia = 5 * s.Entre(0, 8);
  int minuto = 9 * 60;
  ResultadoDiaSaidas res;
  std::string dia = "20261215";
  while (minuto < 17 * 60 + 10) {
    minuto += s.Entre(1, 15);
    const int hh = minuto / 60, mm = minuto % 60;
    DataHora agora = d.relogio.Agora();
    agora.hora = hh;
    agora.minuto = mm;
    agora.segundo = 0;
    d.relogio.Define(agora);
    // Some afternoons drift up: a signal that bought back at a loss then
    // keeps its robots held to the close.
    preco += 5 * s.Entre(-30, 30) + (s.Chance(20) ? 2.5 : 0) + (hh >= 12 ? tendencia : 0);
    d.Cotacoes(preco + 5 * s.Entre(-2, 2), preco + 5 * s.Entre(-2, 2));
    // The chart's 6-minute bars (now and then one missing, or a low that
    // does not read).
    const int barra = minuto / 6 * 6, antes = barra - (s.Chance(10) ? 12 : 6);
    auto hhmm = [](int m) { return DoisDigitos(m / 60) + DoisDigitos(m % 60); };
    d.grafico.ultima = {{"HoraMin", hhmm(barra)},
                        {"Mi", s.Chance(5) ? "" : TextoNumero(preco - 5 * s.Entre(0, 20))},
                        {"Ma", TextoNumero(preco + 5 * s.Entre(0, 20))}};
    d.grafico.anterior = {{"HoraMin", hhmm(antes)},
                          {"Mi", s.Chance(5) ? "0" : TextoNumero(preco - 5 * s.Entre(0, 40))},
                          {"Ma", TextoNumero(preco + 5 * (s.Chance(5) ? s.Entre(150, 240) : s.Entre(0, 20)))}};
    // The signal: a series sells, later buys back at a gain or a loss.
    bool novo = s.Chance(10);
    for (int k = 1; k <= 4; ++k) {
      if (vendas[k].empty() && minuto >= horaVenda[k]) {
        vendas[k] = DiaVX::Item(k, 'V', TextoNumero(preco), dia, hhmm(minuto));
        novo = true;
      } else if (!vendas[k].empty() && compras[k].empty() && minuto >= horaCompra[k]) {
        compras[k] = DiaVX::Item(k, 'C', TextoNumero(preco + 5 * s.Entre(-60, 60)), dia, hhmm(minuto));
        novo = true;
      }
    }
    if (novo) {
      std::string msg = "Z26";
      for (int j = 1; j <= 4; ++j) {
        if (!vendas[j].empty()) msg += "#" + vendas[j];
        if (!compras[j].empty()) msg += "#" + compras[j];
      }
      d.Sinal(msg);
    }
    switch (s.Entre(0, 39)) {
      case 0:
        if (d.e.cmdON == kLigarVX)
          d.Liga();
        else
          d.Desliga();
        break;
      case 1:
        d.presenca.janela = !d.presenca.janela;
        break;
      case 2:
      case 3: {
        // An exit command by hand, where one is offered.
        SaidasRobosVX saidas;
        const int alvo = s.Entre(0, 2);
        if (alvo == 0)
          ClicaRoboVX(d.e, d.c, s.Entre(0, kRobosVX - 1), saidas);
        else if (alvo == 1)
          ClicaGrupoVX(d.e, d.c, s.Entre(0, kGruposVX - 1), saidas);
        else
          ClicaContratoVX(d.e, d.c, s.Chance(50), saidas);
        for (const ComandoRoteadorVX& k : saidas.comandos) {
          const size_t p = k.texto.find("Preço: ");
          if (p == std::string::npos) continue;
          const auto c = LeInteiro(k.texto.substr(p + 8, k.texto.find("\r\n", p) - p - 8));
          if (!c || *c <= 0 || *c % 500 != 0) res.violacoes.push_back("comando fora do tick: " + k.texto);
        }
        break;
      }
      case 4:
        if (s.Chance(50)) d.Monitor("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nZeraVX\r\n");
        break;
      case 5:
        if (s.Chance(30) && dia == "20261215") {
          d.relogio.Define({2026, 12, 16, 9, 5, 0, 0});
          dia = "20261216";
          minuto = 9 * 60 + 5;
          vendas = {};
          compras = {};
          agenda();
        }
        break;
      default:
        break;
    }
    for (int t = s.Entre(1, 3); t > 0; --t) {
      const EstadoGerenciadorVX antes = d.e;
      const bool ligado = d.e.lblON == kVXLigado;
      d.Tique();
      if (!ligado || d.e.lblON != kVXLigado) continue;
      for (const std::string& falha : {TotaisVX(d), TotaisDosGrupos(d)})
        if (!falha.empty()) res.violacoes.push_back(HoraVX(d.relogio.Agora()) + ": " + falha + Robos(d, antes));
    }
  }
  res.violacoes.insert(res.violacoes.end(), d.violacoes.begin(), d.violacoes.end());
  for (const OrdemRecebidaVX& o : d.ordens) ++(o.compra ? res.saidas : res.entradas);
  return res;
}

TEST(CargaSaidasVX, MilDiasGeradosComSaidas) {
  size_t entradas = 0, saidas = 0;
  for (unsigned dia = 1; dia <= 1000; ++dia) {
    const ResultadoDiaSaidas r = DiaComSaidas(dia);
    ASSERT_TRUE(r.violacoes.empty()) << "dia " << dia << ": " << r.violacoes.front();
    entradas += r.entradas;
    saidas += r.saidas;
  }
  // The generated days do trade both ways: the promises were put to the test.
  EXPECT_GT(entradas, 1000u);
  EXPECT_GT(saidas, 500u);
}

}  // namespace
}  // namespace qv::teste
