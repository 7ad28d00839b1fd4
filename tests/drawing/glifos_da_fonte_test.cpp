// A text laid out from a font's glyph table is Qt's own layout of it, to
// the 1/64 px, and a box drawing it shows the pixels a label shows.
#include "drawing/caixa_texto_guardada.h"
#include "drawing/glifos_da_fonte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

// What the crosshair's boxes and the header line show: prices, dates,
// times, volumes, signed figures and the header's words.
const char* const kLeituras[] = {
    "95.356,34",
    "-1.234,56",
    "0,00",
    "24/12/26",
    "09/09/2026 10:35",
    "16:59:59",
    " 03/02/11 ",
    "a  ",
    "1.234.567.890",
    "-0,73 %",
    "+1,4 %",
    "IBOV (D) - 24/12/26 (-1,5%) - Ult: 88.811,34 - Abert: 90.157,71 - Max: 90.463,11 - Min: 88.001,00",
    "PETR4 (60 min) - 09/09/26 10:35 - Fech: 23,45 - Vol: 12.345.678 - Neg: 4.567",
    "Diário Semanal Mensal Último Máx Mín Negócios Ação ç",
    "AVATarWaYoLTFPy.,'\"7/1",
};

QFont Fonte(double pontos, bool negrito) {
  QFont f = QApplication::font();
  f.setPointSizeF(pontos);
  f.setBold(negrito);
  return f;
}

// The table's line against QTextLayout's, laid out the way a label lays a
// one-line text out.
TEST(GlifosDaFonte, LaysATextOutWhereQtsOwnLayoutPutsEachGlyph) {
  QWidget janela;
  for (const double pontos : {7.5, 8.0, 9.0, 11.0, 14.0})
    for (const bool negrito : {false, true}) {
      const QFont f(Fonte(pontos, negrito), &janela);
      GlifosDaFonte tabela(f, &janela);
      for (const char* texto : kLeituras) {
        SCOPED_TRACE(::testing::Message() << texto << " " << pontos << " pt" << (negrito ? " bold" : ""));
        const QString t = QString::fromUtf8(texto);
        LinhaDeGlifos linha;
        ASSERT_TRUE(tabela.Dispoe(t, linha));
        QTextLayout l(t, f);
        QTextOption opcao;
        opcao.setTextDirection(Qt::LeftToRight);
        l.setTextOption(opcao);
        l.beginLayout();
        QTextLine q = l.createLine();
        q.setLineWidth(0x01000000);
        l.endLayout();
        EXPECT_EQ(linha.Avanco(), q.horizontalAdvance());
        EXPECT_EQ(linha.Largura(), q.naturalTextWidth());
        EXPECT_EQ(linha.Ascent(), q.ascent());
        EXPECT_EQ(linha.Descent(), q.descent());
        const QList<QGlyphRun> corridas = l.glyphRuns();
        ASSERT_EQ(corridas.size(), 1);
        EXPECT_EQ(corridas[0].rawFont(), linha.fonte);
        EXPECT_EQ(corridas[0].glyphIndexes(), linha.glifos);
        const QList<QPointF> pos = corridas[0].positions();
        ASSERT_EQ(static_cast<size_t>(pos.size()), linha.x.size());
        for (qsizetype i = 0; i < pos.size(); ++i) {
          EXPECT_EQ(pos[i].x(), linha.x[static_cast<size_t>(i)] / 64.) << "glyph " << i;
          EXPECT_EQ(pos[i].y(), linha.Ascent()) << "glyph " << i;
        }
      }
    }
}

// What the table leaves to Qt: a letters past Latin-1, right-to-left letters, a line break, marks,
// and a font with spacing or capitals of its own.
TEST(GlifosDaFonte, LeavesToQtWhatItCannotLayOutAsPairs) {
  QWidget janela;
  const QFont f(Fonte(9, false), &janela);
  GlifosDaFonte tabela(f, &janela);
  LinhaDeGlifos linha;
  for (const char* texto : {"", "a\tb", "€ 1,00", "שלום 12", "a\nb", "e\xCC\x81", "a\xC2\xA0" "b",
                            "\xC2\xAD" "1"})
    EXPECT_FALSE(tabela.Dispoe(QString::fromUtf8(texto), linha)) << texto;
  QFont espacada = f;
  espacada.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  QFont capitais = f;
  capitais.setCapitalization(QFont::SmallCaps);
  for (const QFont& g : {espacada, capitais}) {
    GlifosDaFonte outra(g, &janela);
    EXPECT_FALSE(outra.Dispoe(QStringLiteral("1,00"), linha));
  }
  // The table asks Qt once for each character and each pair it meets.
  const int consultas = tabela.Consultas();
  EXPECT_TRUE(tabela.Dispoe(QStringLiteral("12,12"), linha));
  EXPECT_EQ(tabela.Consultas() - consultas, 3 + 3);  // '1' '2' ','; "12" "2," ",1"
  EXPECT_TRUE(tabela.Dispoe(QStringLiteral("2,121"), linha));
  EXPECT_EQ(tabela.Consultas() - consultas, 6 + 1);  // "21"
}

// Pairs learnt ahead lay a text of them out as the pairs learnt on the way
// do, and the layout then asks Qt for nothing; a letter left out of them is
// still asked for when met.
TEST(GlifosDaFonte, PairsLearntAheadLayOutAsLearntOnTheWay) {
  QWidget janela;
  const QString letras = QStringLiteral(" 0123456789()/,.+-%:$ABCDEFGHIJKLMNOPQRSTUVWXYZabeglinortx");
  for (const bool negrito : {false, true}) {
    const QFont f(Fonte(9, negrito), &janela);
    GlifosDaFonte aoMeio(f, &janela);
    GlifosDaFonte antes(f, &janela);
    for (qsizetype i = 0; i < letras.size(); ++i) antes.AprendePares(letras, i);
    const int aprendidas = antes.Consultas();
    EXPECT_EQ(aprendidas, letras.size() * (letras.size() + 1));
    for (const char* texto : {"IBOV (D) - 24/12/26 (-1,5%) - Ult: 88.811,34 - Abert: 90.157,71 - Max: 90.463,11",
                              "PETR4 (S) - Min: 1,00 - Neg: 4.567 - Vol: 12.345.678 - R$: 9.876,54", "AV To Wa Yo"}) {
      SCOPED_TRACE(::testing::Message() << texto << (negrito ? " bold" : ""));
      const QString t = QString::fromUtf8(texto);
      LinhaDeGlifos esperada, linha;
      ASSERT_TRUE(aoMeio.Dispoe(t, esperada));
      ASSERT_TRUE(antes.Dispoe(t, linha));
      EXPECT_EQ(linha.glifos, esperada.glifos);
      EXPECT_EQ(linha.x, esperada.x);
      EXPECT_EQ(linha.avanco, esperada.avanco);
      EXPECT_EQ(linha.largura, esperada.largura);
      EXPECT_EQ(linha.fonte, esperada.fonte);
    }
    EXPECT_EQ(antes.Consultas(), aprendidas);
    LinhaDeGlifos linha;
    ASSERT_TRUE(antes.Dispoe(QStringLiteral("Ok"), linha));  // 'k' and "Ok" were not learnt
    EXPECT_EQ(antes.Consultas(), aprendidas + 2);
  }
}

void Arruma(QLabel& l, const QString& texto, const QFont& f, QRgb fundo, QRgb frente, Qt::Alignment a, QSize extra) {
  l.setAutoFillBackground(true);
  l.setMargin(1);
  l.setText(texto);
  l.setFont(f);
  QPalette p = l.palette();
  p.setColor(QPalette::Window, QColor(fundo));
  p.setColor(QPalette::WindowText, QColor(frente));
  l.setPalette(p);
  l.setAlignment(a);
  if (auto* c = dynamic_cast<CaixaTextoGuardada*>(&l))
    c->AjustaTamanho();
  else
    l.adjustSize();
  l.resize(l.size() + extra);
}

// Every read-out at several sizes, on each background the panes and boxes
// have, with its text at several places in its box (half pixels too, when
// centred in an odd width): a box that lays it out from the table shows
// exactly what a label shows.
TEST(GlifosDaFonte, ABoxDrawingTheTablesLineShowsWhatALabelShows) {
  struct Cores {
    QRgb fundo, frente;
  };
  const Cores cores[] = {{0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0xCCFFFF, 0x000080},
                         {0x000000, 0x00FF00}, {0x80FFFF, 0xFF0000}, {0xFFFFE1, 0x202020}};
  struct Lugar {
    Qt::Alignment alinhamento;
    QSize extra;
  };
  const Lugar lugares[] = {{Qt::AlignLeft | Qt::AlignVCenter, {0, 0}},
                           {Qt::AlignCenter, {13, 3}},
                           {Qt::AlignRight | Qt::AlignBottom, {6, 5}},
                           {Qt::AlignHCenter | Qt::AlignTop, {7, -2}}};
  for (const double pontos : {7.5, 8.5, 9.0, 12.0, 14.0})
    for (const bool negrito : {false, true}) {
      QWidget janela;
      janela.setAttribute(Qt::WA_OpaquePaintEvent);
      janela.resize(2400, 1000);
      const QFont f = Fonte(pontos, negrito);
      std::vector<std::unique_ptr<QLabel>> rotulos;
      std::vector<std::unique_ptr<CaixaTextoGuardada>> caixas;
      int y = 0, k = 0;
      for (const char* texto : kLeituras) {
        const Cores& c = cores[k % std::size(cores)];
        const Lugar& lugar = lugares[k % std::size(lugares)];
        ++k;
        auto& a = rotulos.emplace_back(std::make_unique<QLabel>(&janela));
        auto& b = caixas.emplace_back(std::make_unique<CaixaTextoGuardada>(&janela));
        const int diretas = b->MedidasDiretas();
        Arruma(*a, QString::fromUtf8(texto), f, c.fundo, c.frente, lugar.alinhamento, lugar.extra);
        Arruma(*b, QString::fromUtf8(texto), f, c.fundo, c.frente, lugar.alinhamento, lugar.extra);
        EXPECT_EQ(b->MedidasDiretas() - diretas, 1) << texto << ": laid out by Qt";
        ASSERT_EQ(b->size(), a->size()) << texto;
        a->move(1 + k % 3, y);
        b->move(1201 + k % 3, y);
        y += a->height() + 2;
      }
      janela.show();
      QElapsedTimer t;
      t.start();
      while (!(janela.windowHandle() && janela.windowHandle()->isExposed()) && t.elapsed() < 5000)
        QApplication::processEvents();
      QApplication::processEvents();
      const QImage tela = QGuiApplication::primaryScreen()->grabWindow(janela.winId()).toImage().convertToFormat(
          QImage::Format_RGB32);
      for (size_t i = 0; i < rotulos.size(); ++i)
        EXPECT_EQ(tela.copy(rotulos[i]->geometry()), tela.copy(caixas[i]->geometry()))
            << kLeituras[i] << " " << pontos << " pt" << (negrito ? " bold" : "");
    }
}

}  // namespace
}  // namespace qv
