#include "chart/escala_preco.h"
#include "chart/paint/contexto_pintura.h"
#include "drawing/lista_objetos.h"
#include "drawing/pintura_objetos.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_qt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>

namespace qv {
namespace {

// A price pane showing bars 1 to 100 (Co 0, Dias 100) over prices 10 to 110,
// so a point's pane position is its bar position and its price.
struct Painel {
  JanelaPintura j;
  std::map<std::string, std::string> config;
  Painel(bool log = false) {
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
  ContextoPintura c = p.Contexto(P);
  ListasObjetos l = Listas({"_", "00DIÁ.10@01/01/2024-20|50@01/03/2024_60*2#255", "00DIÁ.H0-40|H100_40*1#8421504",
                            "01IFRD.ignorado"},
                           {"_", "00DIÁ.20@01/01/2024-30|60@01/03/2024_20"},
                           {"_", "00DIÁ.30@01/01/2024|90|16711680|True|False|False|Topo\r\nduplo"});
  const std::vector<std::string> ruins = PintaObjetosPreco(c, l);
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
  PintaObjetosPreco(c, l);
  EXPECT_TRUE(Tem(P.Chamadas(), "Imprime(\"23,6% - R$ 27,64\")"));
}

TEST(PinturaObjetos, RegistroIlegivelEhPuladoERelatado) {
  Painel p;
  CanvasGravador P;
  ContextoPintura c = p.Contexto(P);
  ListasObjetos l = Listas({"_", "00DIÁ.10@01/01/2024-x|50@01/03/2024_60*2#255",
                            "00DIÁ.10@01/01/2024-20|50@01/03/2024_60*1#0"},
                           {"_", ""}, {"_", ""});
  const std::vector<std::string> ruins = PintaObjetosPreco(c, l);
  ASSERT_EQ(ruins.size(), 1u);
  // The good record after it is painted with its own values, not the bad one's.
  EXPECT_TRUE(Tem(P.Chamadas(), "Linha(10,20,50,60,&H000000)"));
}

TEST(PinturaObjetos, EscalaLogColocaPrecosEValoresLog) {
  Painel p(true);
  CanvasGravador P;
  ContextoPintura c = p.Contexto(P, true);
  // The same line as a price record and as a log-scale record.
  const std::string logA = NumeroRegistro(LogEscala(20, 1)), logB = NumeroRegistro(LogEscala(60, 1));
  ListasObjetos l = Listas({"_", "00DIÁ.10@01/01/2024-20|50@01/03/2024_60*1#255",
                            "10DIÁ.10@01/01/2024-" + logA + "|50@01/03/2024_" + logB + "*1#255"},
                           {"_", ""}, {"_", ""});
  PintaObjetosPreco(c, l);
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
  PintaObjetosPreco(c, l);
  P.Conclui();
  auto pixel = [&](double x, double y) {
    const int px = static_cast<int>((x + 1) * 500 / 101), py = static_cast<int>((111 - y) * 300 / 101);
    return img.pixel(px, py) & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(50, 60), 0xFF0000u);  // red (RGB 255)
  EXPECT_EQ(pixel(50, 20), 0x0000FFu);  // blue (16711680 = &HFF0000)
  EXPECT_EQ(pixel(50, 80), 0xFFFFFFu);
}

}  // namespace
}  // namespace qv
