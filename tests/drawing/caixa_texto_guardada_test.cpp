// The kept box shows on the screen exactly what a label with the same text,
// font, colours and size shows, after a change of any of them and after a
// repaint of a thin strip of it (which copies the kept picture and draws
// nothing again).
#include "drawing/caixa_texto_guardada.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <array>

#include <gtest/gtest.h>

namespace qv {
namespace {

struct CasoCaixa {
  const char* texto;
  bool negrito;
  double pontos;
  QRgb fundo, frente;
  int margem;
  int largura_extra;  // wider than its text, as the variation box may be
  Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
  int altura_extra = 0;  // taller than its text, or shorter when negative
};

// The size a label takes for its text; the kept box takes it its own way
// (laying its text out once, for the size and the drawing).
void Ajusta(QLabel& l) {
  if (auto* c = dynamic_cast<CaixaTextoGuardada*>(&l))
    c->AjustaTamanho();
  else
    l.adjustSize();
}

void ArrumaCaixa(QLabel& l, const CasoCaixa& c, int y) {
  l.setAutoFillBackground(true);
  l.setMargin(c.margem);
  l.setText(QString::fromUtf8(c.texto));
  QFont f = l.font();
  f.setBold(c.negrito);
  f.setPointSizeF(c.pontos);
  l.setFont(f);
  QPalette p = l.palette();
  p.setColor(QPalette::Window, QColor(c.fundo));
  p.setColor(QPalette::WindowText, QColor(c.frente));
  l.setPalette(p);
  l.setAlignment(c.alinhamento);
  Ajusta(l);
  l.resize(l.width() + c.largura_extra, l.height() + c.altura_extra);
  l.move(3, y);
  l.show();
}

QImage TelaDaJanela(QWidget& w) {
  QApplication::processEvents();
  return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The label at the top of the window, the kept box below it at `y`, both
// as the case asks, and the window shown.
void MostraPar(QWidget& janela, QLabel& a, QLabel& b, const CasoCaixa& c, int y) {
  ArrumaCaixa(a, c, 3);
  ArrumaCaixa(b, c, y);
  janela.show();
  QElapsedTimer t;
  t.start();
  while (!(janela.windowHandle() && janela.windowHandle()->isExposed()) && t.elapsed() < 5000)
    QApplication::processEvents();
}

void ComparaCaixas(QWidget& janela, const QLabel& a, const QLabel& b, const char* quando) {
  const QImage tela = TelaDaJanela(janela);
  ASSERT_EQ(a.size(), b.size()) << quando;
  EXPECT_EQ(tela.copy(a.geometry()), tela.copy(b.geometry())) << quando << ": " << a.text().toStdString();
}

TEST(CaixaTextoGuardada, ShowsWhatALabelShowsAndARepaintDrawsNothingAgain) {
  const CasoCaixa casos[] = {
      {"IBOV (D) - 24/12/26 (-1,5%) - Ult: 88.811,34 - Abert: 90.157,71 - Max: 90.463,11", false, 9, 0x000000,
       0xFFFFFF, 1, 0},
      {"95.356,34", true, 8, 0xCCFFFF, 0x000080, 1, 0},
      {"09/09/26", false, 8.5, 0x80FFFF, 0x000000, 1, 0},
      {"+1,4 %", true, 14, 0x000000, 0x00FF00, 0, 30},
      {"Linha 1\nLinha dois, mais longa", false, 10, 0xFFFFE1, 0x202020, 1, 0},
      {"Ação çé ã", false, 11, 0xFFFFFF, 0xFF0000, 1, 0},
      {"+0,73 %", true, 13, 0x000000, 0xFF0000, 0, 41, Qt::AlignRight | Qt::AlignBottom, 9},
      {"88.811,34", false, 9, 0xCCFFFF, 0x000080, 1, 17, Qt::AlignCenter, 5},
      {"Topo\nmeio\nfim", false, 9.5, 0xFFFFE1, 0x202020, 2, 3, Qt::AlignHCenter | Qt::AlignTop, -9},
      {"a  ", false, 10, 0xFFFFFF, 0x000000, 1, 12, Qt::AlignRight | Qt::AlignVCenter, 1},
      {"€ 1,00", false, 10, 0xFFFFFF, 0x000000, 1, 0},
  };
  for (const CasoCaixa& c : casos) {
    QWidget janela;
    janela.setAttribute(Qt::WA_OpaquePaintEvent);
    janela.resize(900, 140);
    QLabel a(&janela);
    CaixaTextoGuardada b(&janela);
    MostraPar(janela, a, b, c, 70);
    EXPECT_EQ(b.sizeHint(), a.sizeHint()) << c.texto;
    ComparaCaixas(janela, a, b, "shown");

    const int desenhos = b.Desenhos();
    EXPECT_GE(desenhos, 1);
    // A crosshair line crossing both boxes.
    a.update(QRect(5, 0, 3, a.height()));
    b.update(QRect(5, 0, 3, b.height()));
    ComparaCaixas(janela, a, b, "a strip repainted");
    EXPECT_EQ(b.Desenhos(), desenhos) << "a strip's repaint drew the box anew";

    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      l->setText(l->text() + QStringLiteral(" 7"));
      Ajusta(*l);
    }
    ComparaCaixas(janela, a, b, "text changed");
    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, QColor(0x12, 0x34, 0x56));
      l->setPalette(p);
      QFont f = l->font();
      f.setBold(!f.bold());
      l->setFont(f);
      Ajusta(*l);
    }
    ComparaCaixas(janela, a, b, "colour and font changed");
    EXPECT_EQ(b.Desenhos(), desenhos + 2);
    // A picture in place of the text, then the text again.
    QPixmap figura(9, 6);
    figura.fill(QColor(0x20, 0xA0, 0x40));
    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      l->setPixmap(figura);
      l->adjustSize();
    }
    ComparaCaixas(janela, a, b, "a picture");
    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      l->setText(QString::fromUtf8(c.texto));
      Ajusta(*l);
    }
    ComparaCaixas(janela, a, b, "the text again");
  }
}

// The box's own size follows a label's adjustSize() through every change,
// and only a change of what the size follows lays it out again; a box
// widened past its text (the variation box) comes back to its text's size.
TEST(CaixaTextoGuardada, TakesALabelsAdjustedSizeLayingItOutOnlyWhenItCanChange) {
  struct Passo {
    const char* texto;
    bool negrito;
    int margem;
    int alargada;  // widened by this much after the previous step
    bool mede;     // a new layout is expected
  };
  const Passo passos[] = {
      {"95.356,34", false, 1, 0, true},  {"95.356,34", false, 1, 0, false}, {"95.356,34", false, 1, 40, false},
      {"95.361,02", false, 1, 0, true},  {"95.361,02", true, 1, 0, true},   {"95.361,02", true, 0, 0, true},
      {"95.361,02", true, 0, 25, false}, {"Linha 1\nLinha dois", true, 0, 0, true},
  };
  QWidget janela;
  QLabel a(&janela);
  CaixaTextoGuardada b(&janela);
  for (const Passo& p : passos) {
    b.resize(b.width() + p.alargada, b.height());
    const int medidas = b.Medidas();
    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      l->setText(QString::fromUtf8(p.texto));
      l->setMargin(p.margem);
      QFont f = l->font();
      f.setBold(p.negrito);
      l->setFont(f);
    }
    a.adjustSize();
    b.AjustaTamanho();
    EXPECT_EQ(b.size(), a.size()) << p.texto;
    EXPECT_EQ(b.Medidas() - medidas, p.mede ? 1 : 0) << p.texto << " margin " << p.margem;
  }
}

// A plain box takes the size a label's adjustSize() gives it with every
// text, font, margin and alignment it may have.
TEST(CaixaTextoGuardada, APlainBoxTakesALabelsAdjustedSize) {
  const char* textos[] = {"95.356,34", "09/09/26", "+1,4 %", "", "  espaços  ", "Linha 1\nLinha dois, mais longa",
                          "a\tb\tc", "שלום 12", "IBOV (D) - 24/12/26 (-1,5%) - Ult: 88.811,34"};
  const Qt::Alignment alinhamentos[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom,
                                        Qt::AlignCenter, Qt::AlignJustify | Qt::AlignTop};
  const double pontos[] = {7.5, 9, 14};
  for (const char* texto : textos)
    for (Qt::Alignment alinhamento : alinhamentos)
      for (double p : pontos)
        for (int margem : {0, 1, 3}) {
          QWidget janela;
          QLabel a(&janela);
          CaixaTextoGuardada b(&janela);
          for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
            QFont f = l->font();
            f.setPointSizeF(p);
            f.setBold(margem == 1);
            l->setFont(f);
            l->setMargin(margem);
            l->setAlignment(alinhamento);
            if (margem == 3) l->setContentsMargins(2, 0, 5, 1);
            l->setText(QString::fromUtf8(texto));
          }
          a.adjustSize();
          b.AjustaTamanho();
          EXPECT_EQ(b.size(), a.size()) << texto << " " << p << " pt, margin " << margem << ", alignment "
                                        << alinhamento;
        }
}

// The text set from UTF-8 is the label's text, CR LF as a line break when
// asked, also when the same text comes again after the box was given
// another text some other way.
TEST(CaixaTextoGuardada, TakesAUtf8TextAsTheLabelShowsIt) {
  struct Caso {
    const char* texto;
    bool crlf;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"88.291,34", true, "88.291,34"},
      {"IBOV (D)\r\n24/12/26 (-1,5%)\r\nÚltimo: 1,00", true, "IBOV (D)\n24/12/26 (-1,5%)\nÚltimo: 1,00"},
      {"a\r\nb", false, "a\r\nb"},
      {"a\r\nb", true, "a\nb"},
      {"", true, ""},
      {"Média 1,5 %", false, "Média 1,5 %"},
  };
  QWidget janela;
  CaixaTextoGuardada b(&janela);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    for (int vez = 0; vez < 2; ++vez) {
      b.DefineTexto(c.texto, c.crlf);
      EXPECT_EQ(b.text(), QString::fromUtf8(c.mostrado));
    }
    b.setText(QStringLiteral("outro"));
    b.DefineTexto(c.texto, c.crlf);
    EXPECT_EQ(b.text(), QString::fromUtf8(c.mostrado));
  }
}


void PintaFundo(QLabel& l, const QBrush& b) {
  QPalette p = l.palette();
  p.setBrush(QPalette::Window, b);
  l.setPalette(p);
}

// A kept box fills its own background; once it is no longer kept (seen
// through, a translucent or patterned brush, rich text, a frame, a style
// sheet) the window and Qt's fill show under it again as under a label, at
// the first paint after the change and back as a plain box after it.
TEST(CaixaTextoGuardada, WhatShowsUnderABoxNoLongerKeptIsWhatShowsUnderALabel) {
  struct Mudanca {
    const char* nome;
    void (*aplica)(QLabel&);
  };
  const Mudanca mudancas[] = {
      {"seen through", [](QLabel& l) { l.setAutoFillBackground(false); }},
      {"translucent brush", [](QLabel& l) { PintaFundo(l, QColor(0xFF, 0xFF, 0xFF, 0x80)); }},
      {"patterned brush", [](QLabel& l) { PintaFundo(l, QBrush(QColor(0x00, 0x80, 0x00), Qt::DiagCrossPattern)); }},
      {"rich text", [](QLabel& l) { l.setText(QStringLiteral("<i>95</i>.356,34")); }},
      {"a frame", [](QLabel& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); }},
      {"a style sheet", [](QLabel& l) { l.setStyleSheet(QStringLiteral("background: #FF00FF; color: #000000")); }},
  };
  const CasoCaixa caixa{"95.356,34", true, 9, 0xCCFFFF, 0x000080, 1, 0};
  for (const Mudanca& m : mudancas) {
    QWidget janela;
    janela.setAutoFillBackground(true);
    QPalette p = janela.palette();
    p.setColor(QPalette::Window, QColor(0x40, 0x20, 0x10));
    janela.setPalette(p);
    janela.resize(300, 120);
    QLabel a(&janela);
    CaixaTextoGuardada b(&janela);
    MostraPar(janela, a, b, caixa, 60);
    ComparaCaixas(janela, a, b, "kept");
    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      m.aplica(*l);
      l->resize(l->size() + QSize(4, 2));
    }
    ComparaCaixas(janela, a, b, m.nome);
    // A strip repainted, as a crosshair line crossing it.
    a.update(QRect(5, 0, 3, a.height()));
    b.update(QRect(5, 0, 3, b.height()));
    ComparaCaixas(janela, a, b, m.nome);
    for (QLabel* l : std::array<QLabel*, 2>{&a, &b}) {
      l->setStyleSheet(QString());
      l->setFrameStyle(QFrame::NoFrame);
      ArrumaCaixa(*l, caixa, l->y());
      l->setText(l->text() + QStringLiteral(" 7"));
      Ajusta(*l);
    }
    ComparaCaixas(janela, a, b, "plain again");
  }
}

}  // namespace
}  // namespace qv
