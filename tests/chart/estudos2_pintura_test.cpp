// The pivot, portfolio-mark, volume, volume-average and Bollinger steps of
// the paint over a recording canvas.
#include "chart/escala/escala_preco.h"
#include "indicadores/bollinger.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/media_volume.h"
#include "chart/pintura/pivos.h"
#include "common/sessao.h"
#include "portfolio/marcas_carteira_pintura.h"
#include "platform/canvas_gravador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using Chamadas = std::vector<std::string>;

std::string L(double x1, double y1, double x2, double y2) {
  return "Linha(" + NumeroGravado(x1) + "," + NumeroGravado(y1) + "," + NumeroGravado(x2) + "," +
         NumeroGravado(y2) + ")";
}
std::string L(double x1, double y1, double x2, double y2, Cor cor) {
  return "Linha(" + NumeroGravado(x1) + "," + NumeroGravado(y1) + "," + NumeroGravado(x2) + "," +
         NumeroGravado(y2) + "," + CorGravada(cor) + ")";
}
std::string Caneta(Cor cor) { return "DefineCorCaneta(" + CorGravada(cor) + ")"; }
std::string Preench(Cor cor) { return "DefineCorPreenchimento(" + CorGravada(cor) + ")"; }

Chamadas Filtra(const Chamadas& todas, std::initializer_list<const char*> prefixos) {
  Chamadas r;
  for (const auto& c : todas) {
    for (const char* p : prefixos) {
      if (c.rfind(p, 0) == 0) {
        r.push_back(c);
        break;
      }
    }
  }
  return r;
}

// A window with a series and a view, a settings map in place of the store,
// and the paint values the frame would have computed.
struct Bancada {
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  EstadoEstudosVolume estado;
  Sessao sessao;
  std::map<std::string, std::string> config;
  std::vector<std::string> gravados;
  CanvasGravador P;

  Bancada() {
    j.sessao = &sessao;
    j.acoes = &acoes;
    j.estudosVolume = &estado;
    j.zqBlack = 0;
    j.grafico.tagTicker = "PETR4";
    j.grafico.valores.janela = 2;
    j.config.le = [this](std::string_view a, std::string_view s, std::string_view k) {
      auto it = config.find(std::string(a) + "|" + std::string(s) + "|" + std::string(k));
      return it == config.end() ? std::string() : it->second;
    };
    j.config.grava = [this](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
      config[std::string(a) + "|" + std::string(s) + "|" + std::string(k)] = std::string(v);
      gravados.push_back(std::string(s) + "|" + std::string(k) + "|" + std::string(v));
      return true;
    };
  }

  void Acrescenta(int32_t dia, int32_t hora, double abert, double max, double min, double fech, double reais = 0,
                  bool compra = false, bool venda = false) {
    Barra b;
    b.data = {dia, hora, hora ? FormaData::HoraMinuto : FormaData::Dia};
    b.abert = abert;
    b.max = max;
    b.min = min;
    b.fech = fech;
    b.reais = reais;
    b.vol = reais * 2;
    b.neg = reais / 10;
    b.marcaCompra = compra;
    b.marcaVenda = venda;
    ASSERT_TRUE(j.grafico.serie.Acrescenta(b));
  }

  // View of bars co..cf (d = 0 when zz) over a range minimo..maximo.
  void Visao(int co, int cf, int dias, bool zz, double minimo, double maximo, double maxVol) {
    VisaoGrafico& v = j.grafico.visao;
    v.Co = co;
    v.Cf = cf;
    v.Dias = dias;
    v.ZZ = zz;
    v.Minimo = minimo;
    v.Maximo = maximo;
    v.MaxVol = maxVol;
    v.Fator = FatorEscala(maximo, minimo);
  }

  // A context as the frame hands it to the steps; on the log scale the
  // copies and the range are logarithms, as the bar loop leaves them.
  ContextoPintura Contexto(bool log = false) {
    ContextoPintura c(j, P);
    const SerieBarras& s = j.grafico.serie;
    c.xAb.assign(s.Aberts().begin(), s.Aberts().end());
    c.xFe.assign(s.Fechs().begin(), s.Fechs().end());
    c.xMa.assign(s.Maximos().begin(), s.Maximos().end());
    c.xMI.assign(s.Minimos().begin(), s.Minimos().end());
    c.W = 100.0 / j.grafico.visao.Dias;
    c.B = c.W * 60 / 100;
    c.d = j.grafico.visao.ZZ ? 0 : 1;
    c.escalaLog = log;
    j.controles.chkLog2 = log;
    if (log) {
      for (auto* x : {&c.xAb, &c.xFe, &c.xMa, &c.xMI})
        for (size_t i = 1; i < x->size(); ++i) (*x)[i] = LogEscala((*x)[i], 1);
      VisaoGrafico& v = j.grafico.visao;
      v.Maximo = LogEscala(v.Maximo, 1);
      v.Minimo = LogEscala(v.Minimo, 1);
      v.Fator = FatorEscala(v.Maximo, v.Minimo);
    }
    return c;
  }
};

TEST(Estudos2Pintura, HistogramaDeVolumePorDirecaoESombra) {
  Bancada b;
  const double fech[] = {10, 12, 11, 11};
  const double reais[] = {300, 200, 50, 400};
  for (int k = 0; k < 4; ++k) b.Acrescenta(20261214 + k, 0, 10, 13, 9, fech[k], reais[k]);
  b.Visao(1, 4, 4, false, 9, 13, 400);
  b.j.controles.cboVolume = SerieVolume::Reais;
  struct Caso {
    bool direcao, sombra;
    Chamadas esperadas;
  } casos[] = {
      {true, false,
       {Preench(0x00C000), "Caixa(5,0,20,5,&H000000,B)", Preench(0x0000FF), "Caixa(30,0,45,1.25,&H000000,B)",
        "Caixa(55,0,70,10,&H000000,B)", Preench(0)}},  // equal closes keep the colour before
      {false, true,
       {Preench(0x00C000), Caneta(0x00C000), "Caixa(5,0,20,5,&H00C000,B)", Preench(0x00C000), Caneta(0x00C000),
        "Caixa(30,0,45,1.25,&H00C000,B)", Preench(0x00C000), Caneta(0x00C000), "Caixa(55,0,70,10,&H00C000,B)",
        Preench(0)}},
  };
  for (const auto& caso : casos) {
    b.j.menus.mnuCorVolume = caso.direcao;
    b.j.menus.mnuCorSombra = caso.sombra;
    b.P.ApagaChamadas();
    b.P.DefineCorCaneta(0);
    b.P.ApagaChamadas();
    auto c = b.Contexto();
    DesenhaHistogramaVolume(c);
    EXPECT_EQ(b.P.Chamadas(), caso.esperadas) << caso.direcao << caso.sombra;
  }

  // View from bar 1 (ZZ): bar 1 has no close before it and takes the plain
  // colour; trades use their own colours.
  b.j.menus.mnuCorVolume = true;
  b.j.menus.mnuCorSombra = false;
  b.j.controles.cboVolume = SerieVolume::Negocios;
  b.Visao(1, 2, 2, true, 9, 13, 40);
  b.P.DefineCorCaneta(0);
  b.P.ApagaChamadas();
  auto c = b.Contexto();
  DesenhaHistogramaVolume(c);
  EXPECT_EQ(b.P.Chamadas(), (Chamadas{Preench(0xFF0000), "Caixa(10,0,40,7.5,&H000000,B)", Preench(0xFF0000),
                                      "Caixa(60,0,90,5,&H000000,B)", Preench(0)}));

  // No volume in view: flat boxes. "Sem Volume!": only the fill colour reset.
  b.Visao(1, 2, 2, true, 9, 13, 0);
  b.P.ApagaChamadas();
  auto c0 = b.Contexto();
  DesenhaHistogramaVolume(c0);
  EXPECT_EQ(Filtra(b.P.Chamadas(), {"Caixa"}), (Chamadas{"Caixa(10,0,40,0,&H000000,B)", "Caixa(60,0,90,0,&H000000,B)"}));
  b.j.controles.cboVolume = SerieVolume::SemVolume;
  b.P.ApagaChamadas();
  auto c3 = b.Contexto();
  DesenhaHistogramaVolume(c3);
  EXPECT_EQ(b.P.Chamadas(), Chamadas{Preench(0)});
}

TEST(Estudos2Pintura, MediaDoVolumeLinhaCaixaETag) {
  Bancada b;
  const double reais[] = {100, 200, 150, 300, 250, 400, 100};
  for (int k = 0; k < 7; ++k) b.Acrescenta(20261201 + k, 0, 10, 11, 9, 10, reais[k]);
  b.Visao(3, 7, 4, false, 9, 11, 400);
  b.j.controles.cboVolume = SerieVolume::Reais;
  b.j.menus.mnuMMVol = true;
  b.j.menus.TagMMVol = "3-R$ 1,00";
  auto c = b.Contexto();
  DesenhaMediaVolume(c);

  // Expected points from the kernel, drawn joined from x = 0.
  std::vector<double> pontos(5);
  ASSERT_EQ(MediaMovelVolume(b.j.grafico.serie.ReaisArray(), 3, 3, 7, 400, pontos), 5);
  Chamadas linhas;
  for (int k = 1; k < 5; ++k) linhas.push_back(L((k - 1) * 25.0, pontos[k - 1], k * 25.0, pontos[k]));
  EXPECT_EQ(Filtra(b.P.Chamadas(), {"Linha"}), linhas);
  EXPECT_DOUBLE_EQ(pontos[0], 10 * (100 + 200 + 150) / 400.0 / 3);

  // Tag: the simple average of the last three bars, money with two decimals.
  EXPECT_EQ(b.j.menus.TagMMVol, "3-R$ 250,00");
  // Box in red at the end of the line, white text, pen red by default.
  CanvasGravador medida;
  medida.DefineTamanhoFonte(6.75);
  medida.DefineNegrito(true);
  const double h = medida.AlturaTexto("250");
  const double y = pontos[4];
  const Chamadas& todas = b.P.Chamadas();
  EXPECT_EQ(todas.front(), Caneta(0x0000FF));
  const Chamadas caixa = {"Caixa(100.5," + NumeroGravado(y - h / 2) + "," + NumeroGravado(101.5 + medida.LarguraTexto("250")) +
                              "," + NumeroGravado(y + h / 2) + ",&H0000FF,BF)",
                          "DefinePontoAtualX(101)", "DefinePontoAtualY(" + NumeroGravado(y - h / 2) + ")",
                          Caneta(0xFFFFFF), "Imprime(\"250\")", "DefineTamanhoFonte(8.25)", Caneta(0),
                          "DefineNegrito(0)", "DefineEstiloTraco(Solido)", "DefineLarguraTraco(1)"};
  ASSERT_GE(todas.size(), caixa.size());
  EXPECT_EQ(Chamadas(todas.end() - caixa.size(), todas.end()), caixa);

  // Trades: no decimals; the pen from the settings.
  b.config["Quorvex|CorMMs|Média Móvel Simples para Volume"] = "Azul";
  b.config["Quorvex|EstiloMMs|Média Móvel Simples para Volume"] = "2";
  b.config["Quorvex|EspessuraMMs|Média Móvel Simples para Volume"] = "x";
  b.j.controles.cboVolume = SerieVolume::Negocios;
  b.P.ApagaChamadas();
  auto c2 = b.Contexto();
  DesenhaMediaVolume(c2);
  EXPECT_EQ(b.j.menus.TagMMVol, "3-25");
  EXPECT_EQ(Chamadas(b.P.Chamadas().begin(), b.P.Chamadas().begin() + 3),
            (Chamadas{Caneta(0xFF0000), "DefineEstiloTraco(Pontilhado)", "DefineLarguraTraco(1)"}));
}

TEST(Estudos2Pintura, MediaDoVolumeSemVolumeOuDesligadaNaoFazNada) {
  Bancada b;
  for (int k = 0; k < 4; ++k) b.Acrescenta(20261201 + k, 0, 10, 11, 9, 10, 0);
  b.Visao(1, 4, 4, true, 9, 11, 0);
  b.j.menus.mnuMMVol = true;
  b.j.menus.TagMMVol = "21";
  b.j.controles.cboVolume = SerieVolume::SemVolume;
  auto c = b.Contexto();
  DesenhaMediaVolume(c);
  EXPECT_TRUE(b.P.Chamadas().empty());
  EXPECT_EQ(b.j.menus.TagMMVol, "21");
  b.j.controles.cboVolume = SerieVolume::Reais;
  b.j.menus.mnuMMVol = false;
  DesenhaMediaVolume(c);
  EXPECT_TRUE(b.P.Chamadas().empty());
  b.j.menus.mnuMMVol = true;
  b.j.menus.TagMMVol = "abc";
  DesenhaMediaVolume(c);
  EXPECT_TRUE(b.P.Chamadas().empty());

  // No volume at all: no line, and the box sits on the base line.
  b.j.menus.TagMMVol = "21";
  DesenhaMediaVolume(c);
  EXPECT_TRUE(Filtra(b.P.Chamadas(), {"Linha"}).empty());
  EXPECT_EQ(b.j.menus.TagMMVol, "21-R$ 0,00");
  EXPECT_EQ(Filtra(b.P.Chamadas(), {"Imprime"}), Chamadas{"Imprime(\"0\")"});
}

// A band's segment as the pane must show it: cut where it crosses the bottom
// of the price area (y 10), left out when it lies wholly under it.
void SegmentoDaBanda(Chamadas& r, double x0, double y0, double x1, double y1, Cor cor, int& cortadas) {
  if (y0 < 10 && y1 < 10) return;
  if (y0 < 10 || y1 < 10) {
    const double t = (10 - y0) / (y1 - y0);
    const double xc = x0 + t * (x1 - x0);
    if (y0 < 10) x0 = xc, y0 = 10;
    else x1 = xc, y1 = 10;
    ++cortadas;
  }
  r.push_back(L(x0, y0, x1, y1, cor));
}

TEST(Estudos2Pintura, BandasDeBollingerGuardadasEDesenhadas) {
  for (bool log : {false, true}) {
    Bancada b;
    const double fech[] = {20, 22, 21, 25, 24, 26};
    for (int k = 0; k < 6; ++k) b.Acrescenta(20261201 + k, 0, fech[k], fech[k] + 1, fech[k] - 1, fech[k]);
    b.estado.BB = 3;
    b.j.menus.mnuBBand = true;
    b.Visao(1, 6, 6, true, 15, 30, 0);
    b.j.grafico.visao.Co = 0;  // as the frame holds it after the volume step
    auto c = b.Contexto(log);
    DesenhaBollinger(c);

    const auto& r = b.j.resultados;
    ASSERT_GT(r.BandaSup.size(), static_cast<size_t>(kBarrasBandas));
    std::vector<double> sup(7), media(7), inf(7);
    ASSERT_TRUE(CalculaBollinger(b.j.grafico.serie.Fechs(), 3, 1, 6, sup, media, inf));
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(r.BandaSup[i], sup[i]) << i;
      EXPECT_EQ(r.BandaMedia[i], media[i]) << i;
      EXPECT_EQ(r.BandaInf[i], inf[i]) << i;
    }
    // The segment from bar 0 is not drawn: bars 2 to 6, three lines each,
    // at the price's position on the scale in force; the lower band leaves
    // the range below and is cut there.
    // (a price that is not positive has the scale value 0 on the log scale)
    const auto y = [&](double preco) {
      return log ? 10 + ((preco > 0 ? std::log(preco) : 0) - std::log(15.0)) * 100 / (std::log(30.0) - std::log(15.0))
                 : 10 + (preco - 15) * 100 / 15;
    };
    Chamadas esperadas;
    int cortadas = 0;
    for (int i = 2; i <= 6; ++i) {
      const double x0 = (i - 1) * 100.0 / 6, x1 = i * 100.0 / 6;
      SegmentoDaBanda(esperadas, x0, y(sup[i - 1]), x1, y(sup[i]), 0xFF8080, cortadas);
      SegmentoDaBanda(esperadas, x0, y(media[i - 1]), x1, y(media[i]), 0, cortadas);
      SegmentoDaBanda(esperadas, x0, y(inf[i - 1]), x1, y(inf[i]), 0xFF8080, cortadas);
    }
    esperadas.push_back(Caneta(0));
    EXPECT_GT(cortadas, 0);
    EXPECT_EQ(b.P.Chamadas(), esperadas) << log;
  }

  Bancada desligada;
  desligada.Acrescenta(20261201, 0, 1, 1, 1, 1);
  desligada.Visao(1, 1, 1, true, 0, 2, 0);
  auto c = desligada.Contexto();
  DesenhaBollinger(c);
  EXPECT_TRUE(desligada.P.Chamadas().empty());
  EXPECT_TRUE(desligada.j.resultados.BandaSup.empty());
}

// The pivot steps as the bar loop runs them: CarregaPivot on the first
// painted bar, then the levels and the marks of each bar.
void LacoPivo(Bancada& b, ContextoPintura& c) {
  const VisaoGrafico& v = b.j.grafico.visao;
  for (int i = v.Co + c.d; i <= v.Cf; ++i) {
    if (b.j.menus.mnuEstudos[8] && i == v.Co + c.d) CarregaPivot(c);
    if (b.j.menus.mnuEstudos[8])
      DesenhaNiveisPivot(c, i);
    else
      ZeraNiveisPivot(c);
    DesenhaMarcasCarteira(c, i);
  }
}

TEST(Estudos2Pintura, PivosDeUmGraficoDiarioSoNaSemanaMaisNova) {
  Bancada b;
  // Two weeks: 07/12/2026 (Monday) to 11/12, then 14/12 to 16/12 (Wednesday).
  const int32_t dias[] = {20261207, 20261208, 20261209, 20261210, 20261211, 20261214, 20261215, 20261216};
  const double fech[] = {100, 104, 102, 98, 101, 103, 105, 104};
  for (int k = 0; k < 8; ++k) b.Acrescenta(dias[k], 0, fech[k], fech[k] + 2, fech[k] - 3, fech[k]);
  b.j.grafico.valores.periodo = Periodo::Diario;
  b.j.menus.mnuEstudos[8] = true;
  b.sessao.Log_Codigo = "1";  // the first staff code by default
  b.Visao(1, 8, 8, true, 90, 120, 0);
  auto c = b.Contexto();
  LacoPivo(b, c);

  // Source week: high 106, low 95, close 101.
  const NiveisPivo e = CalculaNiveisPivo(101, 106, 95);
  EXPECT_EQ(b.j.resultados.niveisPivot, NiveisParaResultado(e));
  // Lines over bars 6 to 8 only (the newest week), each level one slot wide,
  // the ones outside 90..120 skipped.
  const auto linhas = Filtra(b.P.Chamadas(), {"Linha"});
  const double niveis[] = {e.Pivot, e.PivotR1, e.PivotR2, e.PivotR3, e.PivotS1, e.PivotS2, e.PivotS3};
  Chamadas esperadas;
  for (int i = 6; i <= 8; ++i) {
    for (double nivel : niveis) {
      const double y = 10 + (nivel - 90) * 100 / 30;
      if (y > 10 && y < 110) esperadas.push_back(L((i - 1) * 12.5, y, i * 12.5, y));
    }
  }
  EXPECT_EQ(linhas, esperadas);
  // Dotted, resistance and support colours, back to solid and zqBlack.
  // (Bars before the newest week only get the pen reset.)
  const Chamadas estilo = Filtra(b.P.Chamadas(), {"DefineEstiloTraco", "DefineCorCaneta"});
  EXPECT_EQ(Chamadas(estilo.begin(), estilo.begin() + 5), Chamadas(5, Caneta(0)));
  ASSERT_GE(estilo.size(), 10u);
  EXPECT_EQ(Chamadas(estilo.begin() + 5, estilo.begin() + 10),
            (Chamadas{"DefineEstiloTraco(Pontilhado)", Caneta(0xC0C000), Caneta(0xFF00FF), "DefineEstiloTraco(Solido)",
                      Caneta(0)}));
  // The staff account records the levels once per day, whatever the bars.
  EXPECT_EQ(b.gravados.size(), 7u);
  EXPECT_EQ(b.gravados[3].substr(b.gravados[3].rfind('|')), "|PETR4:2-Pivot");

  // Another user writes nothing; the study switched off leaves the levels at 0.
  Bancada outra;
  for (int k = 0; k < 8; ++k) outra.Acrescenta(dias[k], 0, fech[k], fech[k] + 2, fech[k] - 3, fech[k]);
  outra.j.grafico.valores.periodo = Periodo::Diario;
  outra.j.menus.mnuEstudos[8] = true;
  outra.sessao.Log_Codigo = "2";
  outra.Visao(1, 8, 8, true, 90, 120, 0);
  auto c2 = outra.Contexto();
  LacoPivo(outra, c2);
  EXPECT_TRUE(outra.gravados.empty());
  EXPECT_EQ(outra.j.resultados.niveisPivot, NiveisParaResultado(e));
  outra.j.menus.mnuEstudos[8] = false;
  LacoPivo(outra, c2);
  EXPECT_EQ(outra.j.resultados.niveisPivot, (std::array<double, 7>{}));

  // Monthly period: no levels at all.
  outra.j.menus.mnuEstudos[8] = true;
  outra.j.grafico.valores.periodo = Periodo::Mensal;
  outra.P.ApagaChamadas();
  LacoPivo(outra, c2);
  EXPECT_EQ(outra.j.resultados.niveisPivot, (std::array<double, 7>{}));
  EXPECT_TRUE(Filtra(outra.P.Chamadas(), {"Linha"}).empty());
}

TEST(Estudos2Pintura, PivosIntradayNaEscalaLogVoltamArredondados) {
  Bancada b;
  // Three days of four 2-hour bars (q = 420 / 120 = 4, rounded to even).
  const int32_t dias[] = {20261214, 20261215, 20261216};
  double preco = 123.456;
  for (int32_t d : dias) {
    for (int k = 0; k < 4; ++k) {
      b.Acrescenta(d, (10 + 2 * k) * 10000, preco, preco + 1.5, preco - 1.25, preco + 0.5);
      preco += 0.75;
    }
  }
  b.j.grafico.valores.periodo = Periodo::Intraday;
  b.j.grafico.valores.intervalo = "120";
  b.j.menus.mnuEstudos[8] = true;
  b.Visao(1, 12, 12, true, 100, 140, 0);
  auto c = b.Contexto(true);
  LacoPivo(b, c);
  // n = 12 < 21: q = 12 / 5 - 1 = 1.4 -> 1; window bars 7 to 12 from the
  // first bar after bar 6's day: bar 9 (the third day).
  EXPECT_EQ(b.estado.primeiraIntraday, 9);
  const FontePivo f = FontePivoDiaAnterior(b.estado.dias, 12);
  ASSERT_TRUE(f.ok);
  NiveisPivo e = CalculaNiveisPivo(f.fech, f.max, f.min);
  double* lista[] = {&e.Pivot, &e.PivotR1, &e.PivotR2, &e.PivotR3, &e.PivotS1, &e.PivotS2, &e.PivotS3};
  for (double* v : lista) *v = ExpEscala(LogEscala(*v, 1), 1);  // drawn at the log, left in hundredths
  EXPECT_EQ(b.j.resultados.niveisPivot, NiveisParaResultado(e));
  EXPECT_EQ(e.Pivot, std::round(e.Pivot * 100) / 100);
  // Lines on bars 9 to 12 only, at the logarithm of the levels.
  const auto linhas = Filtra(b.P.Chamadas(), {"Linha"});
  ASSERT_FALSE(linhas.empty());
  EXPECT_EQ(linhas.front().rfind("Linha(66.6667,", 0), 0u) << linhas.front();
  const double yPivot = c.Y(LogEscala(CalculaNiveisPivo(f.fech, f.max, f.min).Pivot, 1));
  EXPECT_EQ(linhas.front(), L(8 * 100.0 / 12, yPivot, 9 * 100.0 / 12, yPivot));
}

TEST(Estudos2Pintura, NivelNaBordaNaoEhDesenhado) {
  Bancada b;
  const int32_t dias[] = {20261207, 20261208, 20261214};
  for (int32_t d : dias) b.Acrescenta(d, 0, 10, 12, 8, 10);
  b.j.grafico.valores.periodo = Periodo::Diario;
  b.j.menus.mnuEstudos[8] = true;
  // Source week: C 10, H 12, L 8 -> Pivot 10, R1 12, S1 8, R2 14, S2 6.
  b.Visao(1, 3, 3, true, 8, 12, 0);
  auto c = b.Contexto();
  LacoPivo(b, c);
  const double y = 10 + (10 - 8) * 25.0;
  EXPECT_EQ(Filtra(b.P.Chamadas(), {"Linha"}), (Chamadas{L(200.0 / 3, y, 100, y)}));
}

TEST(Estudos2Pintura, MarcasDaCarteiraAbaixoEAcima) {
  Bancada b;
  b.Acrescenta(20261214, 0, 10, 12, 8, 11);
  b.Acrescenta(20261215, 0, 11, 13, 9, 12, 0, true, true);
  b.Visao(1, 2, 2, true, 8, 13, 0);
  auto c = b.Contexto();
  LacoPivo(b, c);
  const double h = 5.5, baixo = 10 + (9 - 8) * 20.0, alto = 10 + (13 - 8) * 20.0;
  const double xl = 25, xc = 75, xr = 125;
  const auto caixa = [&](double y, double s) {
    return Chamadas{L(xc, y + s * h, xc, y + s * h / 2),     L(xl, y + s * h, xl, y + s * h / 2),
                    L(xr, y + s * h, xr, y + s * h / 2),     L(xl, y + s * h / 2, xr, y + s * h / 2),
                    L(xl, y + s * 0.75 * h, xr, y + s * 0.75 * h), L(xl, y + s * h, xr, y + s * h)};
  };
  Chamadas esperadas = {"DefineLarguraTraco(2)", Caneta(0x00C000)};
  for (auto& l : caixa(baixo, -1)) esperadas.push_back(l);
  esperadas.insert(esperadas.end(), {"DefineLarguraTraco(1)", Caneta(0), "DefineLarguraTraco(2)", Caneta(0x0000FF)});
  for (auto& l : caixa(alto, +1)) esperadas.push_back(l);
  esperadas.insert(esperadas.end(), {"DefineLarguraTraco(1)", Caneta(0)});
  EXPECT_EQ(b.P.Chamadas(), esperadas);

  // A flat range (Fator 100): h = 0,5.
  Bancada plana;
  plana.Acrescenta(20261214, 0, 10, 10, 10, 10, 0, true, false);
  plana.Visao(1, 1, 1, true, 10, 10, 0);
  auto c2 = plana.Contexto();
  DesenhaMarcasCarteira(c2, 1);
  EXPECT_EQ(Filtra(plana.P.Chamadas(), {"Linha"}).front(), L(50, 10 - 0.5, 50, 10 - 0.25));
}

}  // namespace
}  // namespace qv
