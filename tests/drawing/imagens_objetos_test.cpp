// Each kind of drawn object rendered on the price pane (linear and log
// scale) and on an auxiliary pane, compared with the stored pictures in
// data/. QUORVEX_GRAVA_IMAGENS=1 writes the pictures anew.
#include "support/caminhos_teste.h"
#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "drawing/pintura_objetos.h"
#include "drawing/pintura_objetos_osc.h"
#include "platform/canvas_qt.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <cmath>
#include "support/relogio_teste.h"

namespace qv {
namespace {

std::string Caminho(const std::string& nome) { return std::string(QUORVEX_TEST_DATA) + "/" + nome; }

// Pixels whose colour differs by more than a small amount on any channel;
// a few may differ where text is smoothed.
void ComparaComGuardada(const QImage& img, const std::string& nome) {
  // The caller passes a bare file name, which resolves inside the test data folder for both
  // writing and reading.
  const QString arquivo = QString::fromStdString(Caminho(nome));
  // Any value counts, even an empty one or 0, since only the variable's presence is tested.
  // Nothing is compared in that mode.
  if (std::getenv("QUORVEX_GRAVA_IMAGENS")) {
    ASSERT_TRUE(img.save(arquivo, "PNG"));
    return;
  }
  QImage guardada(arquivo);
  ASSERT_FALSE(guardada.isNull()) << "falta a imagem " << nome;
  guardada = guardada.convertToFormat(img.format());
  // Equal sizes keep every pixel read of the stored picture below within its bounds.
  ASSERT_EQ(guardada.size(), img.size());
  int diferentes = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb a = img.pixel(x, y), b = guardada.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
          std::abs(qBlue(a) - qBlue(b)) > 40)
        ++diferentes;
    }
  // One pixel in 200 may differ: 520 of the 104000 in a 400 by 260 picture.
  EXPECT_LE(diferentes, img.width() * img.height() / 200) << nome;
}

// Builds one set of records for either scale. Entry 0 of each list is a placeholder, so real
// records start at 1.
ListasObjetos Objetos(const std::string& cab, bool log, char painel) {
  auto v = [&](double p) { return log ? NumeroRegistro(LogEscala(p, 1)) : NumeroRegistro(p); };
  // The prefix is the log digit, the pane digit, then the period: "00DIÁ." for a linear price
  // pane.
  const std::string h = std::string(log ? "1" : "0") + painel + cab;
  ListasObjetos l;
  l.retas = {"_", h + "10@01/01/90-" + v(20) + "|60@01/01/90_" + v(90) + "*2#255",
             h + "20@01/01/90-" + v(80) + "|50@01/01/90_" + v(70) + "*1#16711680",
             h + "H0-" + v(45) + "|H100_" + v(45) + "*1#32768"};
  l.fibo = {"_", h + "65@01/01/90-" + v(30) + "|95@01/01/90_" + v(60) + "C"};
  l.texto = {"_", h + "12@01/01/90|" + v(100) + "|8388736|True|False|False|Topo\r\nduplo"};
  l.ult = {"_"};
  return l;
}

// The window data points at this object's own acoes, so a copied Tela would still point into the
// first one.
struct Tela {
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  QImage img{400, 260, QImage::Format_RGB32};
  Tela(bool log) {
    j.acoes = &acoes;
    j.sessao = &SessaoAtual();
    j.grafico.valores.janela = 1;
    VisaoGrafico& v = j.grafico.visao;
    v.Co = 0;
    v.Dias = 100;
    v.Cf = 100;
    // The limits go through the same LogEscala call as the record values, so both stay in one
    // unit. Fator is derived from them and must come after.
    v.Maximo = log ? LogEscala(110, 1) : 110;
    v.Minimo = log ? LogEscala(10, 1) : 10;
    v.Fator = FatorEscala(v.Maximo, v.Minimo);
    img.fill(Qt::white);
  }
};

TEST(ImagensObjetos, PainelDePrecos) {
  teste::PastaTemporaria pasta;
  for (bool log : {false, true}) {
    Tela t(log);
    CanvasQt P(&t.img);
    P.DefineEscala(-1, 115, 116, -110);
    ContextoPintura c(t.j, P);
    c.escalaLog = log;
    c.chkLogTag = 1;
    EXPECT_TRUE(PintaObjetosPreco(c, Objetos("DIÁ.", log, '0'), MarcasDesenho{}).empty());
    P.Conclui();
    ComparaComGuardada(t.img, log ? "objetos_preco_log.png" : "objetos_preco.png");
  }
}

TEST(ImagensObjetos, PainelAuxiliar) {
  teste::PastaTemporaria pasta;
  // This switch is kept per window outside Tela, so it is set here rather than relying on what
  // another test left.
  FerramentasDaJanela(1).linhasInfinitasOsc = true;
  for (bool log : {false, true}) {
    // The log mark changes nothing on an auxiliary pane: values stand as
    // they were stored.
    Tela t(false);
    CanvasQt P(&t.img);
    P.DefineEscalaCantos(-1, 110, 116, -5);
    ContextoPintura c(t.j, P);
    // Pane digit '2' matches the index 1 passed to PintaObjetosPainel, as digits run one ahead of
    // indexes.
    const ListasObjetos l = Objetos("D", false, '2');
    ListasObjetos marcadas = l;
    if (log)
      for (Lista* lista : {&marcadas.retas, &marcadas.fibo, &marcadas.texto})
        for (size_t i = 1; i < lista->size(); ++i) (*lista)[i][0] = '1';
    EXPECT_TRUE(PintaObjetosPainel(c, P, 1, 120, 0, marcadas, MarcasDesenho{}).empty());
    P.Conclui();
    // Both passes use one picture, so a log mark that moved anything would show up as differing
    // pixels.
    ComparaComGuardada(t.img, "objetos_painel.png");
  }
}

}  // namespace
}  // namespace qv
