#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/lista_objetos.h"
#include "drawing/marcas_desenho.h"
#include "drawing/pintura_objetos.h"
#include "drawing/selecao_editor.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_qt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <map>
#include "support/relogio_teste.h"

namespace qv {
namespace {

// The price pane's objects painted with the Draw menu's marks as a fresh
// program has them, or with `marcas`.
std::vector<std::string> PintaPreco(ContextoPintura& c, const ListasObjetos& l, const MarcasDesenho& marcas = {}) {
  return PintaObjetosPreco(c, l, marcas);
}

// A price pane showing bars 1 to 100 (Co 0, Dias 100) over prices 10 to 110,
// so a point's pane position is its bar position and its price.
struct Painel {
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  std::map<std::string, std::string> config;
  Painel(bool log = false) {
    j.acoes = &acoes;
    j.sessao = &SessaoAtual();
    j.config.le = [this](std::string_view, std::string_view s, std::string_view k) {
      auto it = config.find(std::string(s) + "/" + std::string(k));
      return it == config.end() ? std::string() : it->second;
    };
    j.grafico.valores.janela = 1;
    VisaoGrafico& v = j.grafico.visao;
    v.Co = 0;
    v.Dias = 100;
    v.Cf = 100;
    v.Maximo = log ? LogEscala(110, 1) : 110;
    v.Minimo = log ? LogEscala(10, 1) : 10;
    v.Fator = FatorEscala(v.Maximo, v.Minimo);
  }
  ContextoPintura Contexto(Canvas& P, bool log = false) {
    ContextoPintura c(j, P);
    c.escalaLog = log;
    c.chkLogTag = 1;
    return c;
  }
};

ListasObjetos Listas(Lista retas, Lista fibo, Lista texto) {
  ListasObjetos l;
  l.retas = std::move(retas);
  l.fibo = std::move(fibo);
  l.texto = std::move(texto);
  l.ult = {"_"};
  return l;
}

bool Tem(const std::vector<std::string>& chamadas, const std::string& c) {
  return std::find(chamadas.begin(), chamadas.end(), c) != chamadas.end();
}

TEST(PinturaObjetos, RetaHorizontalFiboETextoNoPainelDePrecos) {
  Painel p;
  CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
  ContextoPintura c = p.Contexto(P);
  ListasObjetos l = Listas({"_", "00DIÁ.10@01/01/2024-20|50@01/03/2024_60*2#255", "00DIÁ.H0-40|H100_40*1#8421504",
                            "01IFRD.ignorado"},
                           {"_", "00DIÁ.20@01/01/2024-30|60@01/03/2024_20"},
                           {"_", "00DIÁ.30@01/01/2024|90|16711680|True|False|False|Topo\r\nduplo"});
  const std::vector<std::string> ruins = PintaPreco(c, l);
  EXPECT_TRUE(ruins.empty());
  const auto& ch = P.Chamadas();
  EXPECT_TRUE(Tem(ch, "Linha(10,20,50,60,&H0000FF)"));
  EXPECT_TRUE(Tem(ch, "Linha(0,40,100,40,&H808080)"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"40,00\")"));
  // Fibonacci 30 -> 20: five lines without the extra levels, labels in
  // the pane's number form.
  EXPECT_TRUE(Tem(ch, "Imprime(\"0,0% - R$ 30,00\")"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"38,2% - R$ 26,18\")"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"50% - R$ 25,00\")"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"61,8% - R$ 23,82\")"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"100,0% - R$ 20,00\")"));
  EXPECT_FALSE(Tem(ch, "Imprime(\"23,6% - R$ 27,64\")"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"Topo\")"));
  EXPECT_TRUE(Tem(ch, "Imprime(\"duplo\")"));

  p.config["FiboPercs/1-1"] = "1";
  P.ApagaChamadas();
  PintaPreco(c, l);
  EXPECT_TRUE(Tem(P.Chamadas(), "Imprime(\"23,6% - R$ 27,64\")"));
}

// Each label of a Fibonacci stands on its line: the text's top (the current
// point when it is printed) one text height above the level.
TEST(PinturaObjetos, RotulosDoFibonacciFicamSobreSuasLinhas) {
  Painel p;
  CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);
  ContextoPintura c = p.Contexto(P);
  ListasObjetos l = Listas({"_", ""}, {"_", "00DIÁ.20@01/01/2024-30|60@01/03/2024_20"}, {"_", ""});
  PintaPreco(c, l);
  const double altura = std::abs(P.AlturaTexto("M"));
  ASSERT_GT(altura, 0);
  std::map<std::string, double> topo;
  double y = std::nan("");
  for (const std::string& ch : P.Chamadas()) {
    if (ch.rfind("DefinePontoAtualY(", 0) == 0) y = std::stod(ch.substr(18));
    if (ch.rfind("Imprime(\"", 0) == 0) topo[ch.substr(9, ch.size() - 11)] = y;
  }
  const std::tuple<const char*, double> niveis[] = {
      {"0,0% - R$ 30,00", 30}, {"38,2% - R$ 26,18", 30 - 0.382 * 10}, {"50% - R$ 25,00", 25},
      {"61,8% - R$ 23,82", 30 - 0.618 * 10}, {"100,0% - R$ 20,00", 20}};
  for (const auto& [rotulo, nivel] : niveis) {
    ASSERT_TRUE(topo.count(rotulo)) << rotulo;
    EXPECT_NEAR(topo[rotulo], nivel + altura, 1e-6) << rotulo;
  }
}

TEST(PinturaObjetos, RegistroIlegivelEhPuladoERelatado) {
  Painel p;
  CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
  ContextoPintura c = p.Contexto(P);
  ListasObjetos l = Listas({"_", "00DIÁ.10@01/01/2024-x|50@01/03/2024_60*2#255",
                            "00DIÁ.10@01/01/2024-20|50@01/03/2024_60*1#0"},
                           {"_", ""}, {"_", ""});
  const std::vector<std::string> ruins = PintaPreco(c, l);
  ASSERT_EQ(ruins.size(), 1u);
  // The good record after it is painted with its own values, not the bad one's.
  EXPECT_TRUE(Tem(P.Chamadas(), "Linha(10,20,50,60,&H000000)"));
}

TEST(PinturaObjetos, EscalaLogColocaPrecosEValoresLog) {
  Painel p(true);
  CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
  ContextoPintura c = p.Contexto(P, true);
  // The same line as a price record and as a log-scale record.
  const std::string logA = NumeroRegistro(LogEscala(20, 1)), logB = NumeroRegistro(LogEscala(60, 1));
  ListasObjetos l = Listas({"_", "00DIÁ.10@01/01/2024-20|50@01/03/2024_60*1#255",
                            "10DIÁ.10@01/01/2024-" + logA + "|50@01/03/2024_" + logB + "*1#255"},
                           {"_", ""}, {"_", ""});
  PintaPreco(c, l);
  const PosicaoPane a = PosicaoNoPainel(c, 10, 20, '0');
  const PosicaoPane b = PosicaoNoPainel(c, 10, LogEscala(20, 1), '1');
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.y, 10 + (std::log(20.0) - std::log(10.0)) * 100 / (std::log(110.0) - std::log(10.0)), 1e-9);
}

// A rendered pane: the line's colour lies where the record puts it.
TEST(PinturaObjetos, ImagemDoPainelTemOsObjetosNasCores) {
  Painel p;
  QImage img(500, 300, QImage::Format_RGB32);
  img.fill(Qt::white);
  CanvasQt P(&img);
  P.DefineEscala(-1, 111, 101, -101);
  ContextoPintura c = p.Contexto(P);
  ListasObjetos l = Listas({"_", "00DIÁ.H0-60|H100_60*3#255", "00DIÁ.0@01/01/2024-20|100@01/03/2024_20*3#16711680"},
                           {"_", ""}, {"_", ""});
  PintaPreco(c, l);
  P.Conclui();
  auto pixel = [&](double x, double y) {
    const int px = static_cast<int>((x + 1) * 500 / 101), py = static_cast<int>((111 - y) * 300 / 101);
    return img.pixel(px, py) & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(50, 60), 0xFF0000u);  // red (RGB 255)
  EXPECT_EQ(pixel(50, 20), 0x0000FFu);  // blue (16711680 = &HFF0000)
  EXPECT_EQ(pixel(50, 80), 0xFFFFFFu);
}

// Trend lines with the infinite-line switches: stretched across the data
// area, or from their left end to the right border only; lines that cannot
// be stretched (level or upright) and lines with the switch off keep their
// ends, cut at the border of the data area.
TEST(PinturaObjetos, LinhasInfinitasAtravessamAAreaOuSeguemSoParaADireita) {
  struct Caso {
    const char* nome;
    std::string registro;
    bool infinitas, soDireita;
    const char* esperado;
  };
  const std::string subida = "00DIÁ.20@01/01/2024-30|60@01/03/2024_50*1#255";
  const std::string descendoAEsquerda = "00DIÁ.60@01/03/2024-50|20@01/01/2024_30*1#255";
  const std::string nivel = "00DIÁ.20@01/01/2024-30|60@01/03/2024_30*1#255";
  const std::string alem = "00DIÁ.50@01/01/2024-30|150@01/03/2024_80*1#255";
  const Caso casos[] = {
      {"desligadas", subida, false, false, "Linha(20,30,60,50,&H0000FF)"},
      {"só direita sem infinitas", subida, false, true, "Linha(20,30,60,50,&H0000FF)"},
      {"infinitas", subida, true, false, "Linha(0,20,100,70,&H0000FF)"},
      {"infinitas só à direita", subida, true, true, "Linha(20,30,100,70,&H0000FF)"},
      {"desenhada da direita para a esquerda", descendoAEsquerda, true, true, "Linha(20,30,100,70,&H0000FF)"},
      {"nivelada não estica", nivel, true, false, "Linha(20,30,60,30,&H0000FF)"},
      {"cortada na borda", alem, false, false, "Linha(50,30,100,55,&H0000FF)"},
  };
  for (const Caso& k : casos) {
    Painel p;
    CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    ContextoPintura c = p.Contexto(P);
    FerramentasDaJanela(1).linhasInfinitas = k.infinitas;
    MarcasDesenho marcas;
    marcas.mnuProlongDir = k.soDireita;
    PintaPreco(c, Listas({"_", k.registro}, {"_", ""}, {"_", ""}), marcas);
    EXPECT_TRUE(Tem(P.Chamadas(), k.esperado)) << k.nome << "\n" << P.Texto();
  }
  FerramentasDaJanela(1) = FerramentaAtiva{};
}

// The Fibonacci levels run between the anchors, across the area with
// infinite lines, or from the first anchor on with the right-only switch.
TEST(PinturaObjetos, NiveisDoFibonacciSeguemAsLinhasInfinitas) {
  const std::string fibo = "00DIÁ.20@01/01/2024-30|60@01/03/2024_20";
  const std::tuple<bool, bool, const char*> casos[] = {
      {false, false, "Linha(20,30,60,30,&H000000)"},
      {true, false, "Linha(0,30,100,30,&H000000)"},
      {true, true, "Linha(20,30,100,30,&H000000)"},
  };
  for (const auto& [infinitas, soDireita, esperado] : casos) {
    Painel p;
    CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    ContextoPintura c = p.Contexto(P);
    FerramentasDaJanela(1).linhasInfinitas = infinitas;
    MarcasDesenho marcas;
    marcas.mnuProlongDir = soDireita;
    PintaPreco(c, Listas({"_", ""}, {"_", fibo}, {"_", ""}), marcas);
    EXPECT_TRUE(Tem(P.Chamadas(), esperado)) << infinitas << soDireita << "\n" << P.Texto();
  }
  FerramentasDaJanela(1) = FerramentaAtiva{};
}

// While the object editor is open, the object chosen in its list shows
// orange (lines, horizontals, the Fibonacci anchor lines, texts) until a
// colour is picked for it; the others, the horizontal's price tag and the
// objects of another chart window keep their colours.
TEST(PinturaObjetos, ObjetoEscolhidoNoEditorFicaLaranja) {
  const ListasObjetos l = Listas({"_", "00DIÁ.20@01/01/2024-30|60@01/03/2024_50*1#255", "00DIÁ.H0-40|H100_40*1#8421504"},
                                 {"_", "00DIÁ.20@01/01/2024-90|60@01/03/2024_70"},
                                 {"_", "00DIÁ.30@01/01/2024|90|16711680|False|False|False|Nota"});
  const std::string laranja = "&H0080FF";
  struct Caso {
    ListaObjeto lista;
    int indice;
    const char* laranja;  // the call that shows it
    const char* propria;  // the same call in its own colour
  };
  const Caso casos[] = {
      {ListaObjeto::Retas, 1, "Linha(20,30,60,50,&H0080FF)", "Linha(20,30,60,50,&H0000FF)"},
      {ListaObjeto::Retas, 2, "Linha(0,40,100,40,&H0080FF)", "Linha(0,40,100,40,&H808080)"},
      {ListaObjeto::Fibo, 1, "Linha(20,90,60,90,&H0080FF)", "Linha(20,90,60,90,&H000000)"},
      {ListaObjeto::Texto, 1, "DefineCorCaneta(&H0080FF)", "DefineCorCaneta(&HFF0000)"},
  };
  for (const Caso& k : casos) {
    Painel p;
    CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    ContextoPintura c = p.Contexto(P);
    SelecaoEditor& s = SelecaoDoEditor();
    s = {true, 1, true, k.lista, k.indice, false};
    PintaPreco(c, l);
    EXPECT_TRUE(Tem(P.Chamadas(), k.laranja)) << P.Texto();
    EXPECT_EQ(std::count_if(P.Chamadas().begin(), P.Chamadas().end(),
                            [&](const std::string& ch) {
                              return ch.find(laranja) != std::string::npos &&
                                     (ch.rfind("Linha(", 0) == 0 || k.lista == ListaObjeto::Texto);
                            }),
              k.lista == ListaObjeto::Fibo ? 2 : 1)
        << "only the chosen object (a Fibonacci's two anchor lines) is orange\n" << P.Texto();
    if (k.lista == ListaObjeto::Retas && k.indice == 2) {
      EXPECT_TRUE(std::any_of(P.Chamadas().begin(), P.Chamadas().end(), [](const std::string& ch) {
        return ch.rfind("Caixa(100.2,", 0) == 0 && ch.find("&H0000FF,BF)") != std::string::npos;
      })) << "the price tag stays red\n" << P.Texto();
    }
    for (auto muda : {+[](SelecaoEditor& x) { x.corEscolhida = true; }, +[](SelecaoEditor& x) { x.janela = 2; },
                      +[](SelecaoEditor& x) { x.aberto = false; }}) {
      s = {true, 1, true, k.lista, k.indice, false};
      muda(s);
      P.ApagaChamadas();
      PintaPreco(c, l);
      EXPECT_FALSE(Tem(P.Chamadas(), k.laranja)) << P.Texto();
      EXPECT_TRUE(Tem(P.Chamadas(), k.propria)) << P.Texto();
    }
  }
  SelecaoDoEditor() = {};
}

// The horizontal line's price tag: the price in white inside the red box
// right of the data area, centred on the line.
TEST(PinturaObjetos, EtiquetaDaHorizontalMostraOPrecoDentroDaCaixa) {
  Painel p;
  QImage img(600, 300, QImage::Format_RGB32);
  img.fill(Qt::white);
  CanvasQt P(&img);
  P.DefineEscala(-1, 115, 116, -110);
  ContextoPintura c = p.Contexto(P);
  PintaPreco(c, Listas({"_", "00DIÁ.H0-60|H100_60*1#0"}, {"_", ""}, {"_", ""}));
  P.Conclui();
  const int xEixo = static_cast<int>(101 * 600 / 116.0);  // x 100 in pixels
  const int yLinha = static_cast<int>((115 - 60) * 300 / 110.0);
  int topo = 300, base = -1, esquerda = 600, direita = -1;
  for (int y = 0; y < 300; ++y)
    for (int x = xEixo; x < 600; ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF0000u) {
        topo = std::min(topo, y);
        base = std::max(base, y);
        esquerda = std::min(esquerda, x);
        direita = std::max(direita, x);
      }
  ASSERT_GE(base, 0) << "no red tag";
  EXPECT_LE(topo, yLinha);
  EXPECT_GE(base, yLinha);
  EXPECT_LE(std::abs((topo + base) / 2 - yLinha), 2) << "the tag is centred on the line";
  int claros = 0;
  for (int y = topo; y <= base; ++y)
    for (int x = esquerda; x <= direita; ++x)
      if (qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) > 200 && qBlue(img.pixel(x, y)) > 200) ++claros;
  EXPECT_GT(claros, 10) << "the price is not printed inside the tag";
  // Nothing of it spills below the tag.
  int abaixo = 0;
  for (int y = base + 1; y < std::min(300, base + 15); ++y)
    for (int x = esquerda; x <= direita; ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu) ++abaixo;
  EXPECT_EQ(abaixo, 0);
}

// A mirrored retracement 30 -> 20: "C" extends it to 200 % beyond the
// second anchor, "B" to -100 % before the first; the four extra mirror
// levels only with the extra levels on.
TEST(PinturaObjetos, EspelhosDoFibonacciComSeusNiveis) {
  struct Caso {
    char letra;
    bool extras;
    std::vector<std::string> tem, falta;
  };
  const Caso casos[] = {
      {'C', false, {"138,2% - R$ 16,18", "150% - R$ 15,00", "161,8% - R$ 13,82", "200,0% - R$ 10,00"},
       {"114,6% - R$ 18,54", "-100,0% - R$ 40,00"}},
      {'C', true, {"114,6% - R$ 18,54", "123,6% - R$ 17,64", "176,4% - R$ 12,36", "185,4% - R$ 11,46"}, {}},
      {'B', false, {"-100,0% - R$ 40,00", "-38,2% - R$ 33,82", "-50% - R$ 35,00", "-61,8% - R$ 36,18"},
       {"-14,6% - R$ 31,46", "200,0% - R$ 10,00"}},
      {'B', true, {"-14,6% - R$ 31,46", "-85,4% - R$ 38,54"}, {}},
  };
  for (const Caso& k : casos) {
    Painel p;
    if (k.extras) p.config["FiboPercs/1-1"] = "1";
    CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
    ContextoPintura c = p.Contexto(P);
    PintaPreco(c, Listas({"_", ""}, {"_", std::string("00DIÁ.20@01/01/2024-30|60@01/03/2024_20") + k.letra},
                                {"_", ""}));
    for (const std::string& t : k.tem) EXPECT_TRUE(Tem(P.Chamadas(), "Imprime(\"" + t + "\")")) << k.letra << " " << t;
    for (const std::string& t : k.falta)
      EXPECT_FALSE(Tem(P.Chamadas(), "Imprime(\"" + t + "\")")) << k.letra << " " << t;
  }
}

// Texts: one near the right edge is cut to what fits (its widest line
// measured, characters taken from the end); one outside the data area is
// not drawn.
TEST(PinturaObjetos, TextoCortadoNaBordaDireitaEForaDaAreaNaoAparece) {
  const std::string longo = "Suporte\r\nmuito importante aqui";
  Painel p;
  CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);  // the pane's units, as the chart sets them
  ContextoPintura c = p.Contexto(P);
  PintaPreco(c, Listas({"_", ""}, {"_", ""},
                              {"_", "00DIÁ.90@01/01/2024|50|0|False|False|False|" + longo,
                               "00DIÁ.50@01/01/2024|5|0|False|False|False|Abaixo",
                               "00DIÁ.50@01/01/2024|50|0|False|False|False|Inteiro"}));
  std::vector<std::string> impressos;
  for (const std::string& ch : P.Chamadas())
    if (ch.rfind("Imprime(\"", 0) == 0) impressos.push_back(ch.substr(9, ch.size() - 11));
  ASSERT_EQ(impressos.size(), 3u) << P.Texto();
  EXPECT_EQ(impressos[0], "Suporte");
  EXPECT_LT(impressos[1].size(), std::string("muito importante aqui").size());
  EXPECT_EQ(std::string("muito importante aqui").rfind(impressos[1], 0), 0u) << "a prefix of the line";
  EXPECT_LE(90 + P.LarguraTexto(impressos[1]), 100.0);
  EXPECT_EQ(impressos[2], "Inteiro") << "the text below the price band is not drawn";
}

// The Fibonacci settings of a level: its stored percentage (tenths of a
// percent) moves it and its label, its width and style draw it; a mirror
// level's percentage counts from the first anchor ("B": downwards).
TEST(PinturaObjetos, NiveisDoFibonacciSeguemSuasConfiguracoes) {
  Painel p;
  p.config["PercFibos-0/Fibo   38,2%"] = "400";
  p.config["EspessuraFibos-0/Fibo   50,0%"] = "3";
  p.config["EstiloFibos-0/Fibo   61,8%"] = "2";
  p.config["PercFibos-0/Espelho Fibo   150,0%"] = "1600";
  CanvasGravador P;
  P.DefineEscala(-1, 115, 116, -110);
  ContextoPintura c = p.Contexto(P);
  PintaPreco(c, Listas({"_", ""}, {"_", "00DIÁ.20@01/01/2024-30|60@01/03/2024_20C"}, {"_", ""}));
  const std::string t = P.Texto();
  EXPECT_TRUE(Tem(P.Chamadas(), "Imprime(\"40% - R$ 26,00\")")) << t;
  EXPECT_FALSE(Tem(P.Chamadas(), "Imprime(\"38,2% - R$ 26,18\")")) << t;
  EXPECT_TRUE(Tem(P.Chamadas(), "Imprime(\"160% - R$ 14,00\")")) << t;
  // The 50 % line drawn 3 wide, the 61,8 % line dotted, then back to plain.
  const auto& ch = P.Chamadas();
  const auto cinquenta = std::find(ch.begin(), ch.end(), "Linha(20,25,60,25,&H0000FF)");
  ASSERT_NE(cinquenta, ch.end()) << t;
  EXPECT_NE(std::find(ch.begin(), cinquenta, "DefineLarguraTraco(3)"), cinquenta);
  EXPECT_TRUE(Tem(ch, "DefineEstiloTraco(Pontilhado)")) << t;
  EXPECT_EQ(std::find(ch.rbegin(), ch.rend(), "DefineEstiloTraco(Solido)") <
                std::find(ch.rbegin(), ch.rend(), "DefineEstiloTraco(Pontilhado)"),
            true)
      << "the pen is left solid";
}

}  // namespace
}  // namespace qv
