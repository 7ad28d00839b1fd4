/*
 * Exercises the dialog interface through its two implementations, the scripted one for tests and
 * the Qt one, plus the helpers that turn Windows-style filters, extensions and line breaks into
 * what Qt needs. The scripted dialogs take queued answers and record each box shown. The Qt ones
 * are driven by building a message box without showing it, by typing into a live save dialog from
 * a timer, and by a child process that has no QApplication.
 */
#include "platform/dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/dialogos_qt.h"
#include "platform/dialogos_roteiro.h"
#include "platform/liga_platform.h"
#include "support/processo_filho.h"

namespace qv {
namespace {

TEST(Dialogos, RoteiroRespondeEmOrdemERegistra) {
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  roteiro.RespondeEntrada("PETR4");
  // An empty optional scripts a cancelled input box. It is an answer like the others, so it leaves
  // no unexpected mark.
  roteiro.RespondeEntrada(std::nullopt);
  // File answers serve both open and save boxes: the first goes to AbreArquivo, the second to
  // SalvaArquivo.
  roteiro.RespondeArquivo("/tmp/a.zbl");
  roteiro.RespondeArquivo("/tmp/b.zbl");

  Dialogos& d = roteiro;
  EXPECT_EQ(d.Mensagem("Deseja fechar APENAS esta janela?", "Quorvex", BotoesMsg::SimNao,
                       IconeMsg::Pergunta, 2),
            RespostaMsg::Nao);
  EXPECT_EQ(d.Entrada("Papel:", "Abrir", "VALE3"), "PETR4");
  EXPECT_EQ(d.Entrada("Papel:", "Abrir"), std::nullopt);
  EXPECT_EQ(d.AbreArquivo("Abrir layout", "Layout (*.zbl)|*.zbl", "/tmp"), "/tmp/a.zbl");
  EXPECT_EQ(d.SalvaArquivo("Salvar layout", "Layout (*.zbl)|*.zbl", "/tmp", "x.zbl"), "/tmp/b.zbl");

  EXPECT_FALSE(roteiro.HouveInesperado());
  EXPECT_EQ(roteiro.Pendentes(), 0u);
  const auto& m = roteiro.Mostrados();
  // Five calls leave five records, the cancelled input at index 2 included, so the file boxes sit
  // at 3 and 4.
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].tipo, TipoDialogo::Mensagem);
  EXPECT_EQ(m[0].texto, "Deseja fechar APENAS esta janela?");
  EXPECT_EQ(m[0].titulo, "Quorvex");
  EXPECT_EQ(m[0].botoes, BotoesMsg::SimNao);
  EXPECT_EQ(m[0].icone, IconeMsg::Pergunta);
  EXPECT_EQ(m[0].botaoPadrao, 2);
  EXPECT_EQ(m[1].tipo, TipoDialogo::Entrada);
  EXPECT_EQ(m[1].padrao, "VALE3");
  EXPECT_EQ(m[3].tipo, TipoDialogo::AbreArquivo);
  EXPECT_EQ(m[3].filtro, "Layout (*.zbl)|*.zbl");
  EXPECT_EQ(m[4].tipo, TipoDialogo::SalvaArquivo);
  EXPECT_EQ(m[4].nomeSugerido, "x.zbl");
}

TEST(Dialogos, RoteiroSemRespostaDaDesistenciaEMarca) {
  struct Caso {
    BotoesMsg botoes;
    RespostaMsg esperada;
  };
  // With nothing scripted, a box gives its set's way out: Cancelar where the set has it, otherwise
  // Nao, Abortar or the lone Ok.
  const Caso casos[] = {
      {BotoesMsg::Ok, RespostaMsg::Ok},
      {BotoesMsg::OkCancelar, RespostaMsg::Cancelar},
      {BotoesMsg::AbortarRepetirIgnorar, RespostaMsg::Abortar},
      {BotoesMsg::SimNaoCancelar, RespostaMsg::Cancelar},
      {BotoesMsg::SimNao, RespostaMsg::Nao},
      {BotoesMsg::RepetirCancelar, RespostaMsg::Cancelar},
  };
  for (const auto& c : casos) {
    // A fresh script for each case, so that a mark left by an earlier one cannot satisfy the
    // check.
    DialogosRoteiro r;
    EXPECT_EQ(r.Mensagem("t", "x", c.botoes, IconeMsg::Nenhum, 1), c.esperada);
    EXPECT_TRUE(r.HouveInesperado());
  }
  DialogosRoteiro r;
  // The default text is not taken as the answer: an unscripted input box counts as cancelled.
  EXPECT_EQ(r.Entrada("p", "t", "padrao"), std::nullopt);
  EXPECT_EQ(r.AbreArquivo("t", "", ""), "");
  EXPECT_EQ(r.SalvaArquivo("t", "", "", "n"), "");
  EXPECT_EQ(r.Mostrados().size(), 3u);
  for (const auto& m : r.Mostrados()) EXPECT_TRUE(m.inesperado);
}

TEST(Dialogos, RoteiroRespostaQueNaoServeNaoEConsumida) {
  DialogosRoteiro r;
  r.RespondeEntrada("abc");
  // A message box where an input box was scripted.
  EXPECT_EQ(r.Mensagem("t", "x", BotoesMsg::OkCancelar, IconeMsg::Nenhum, 1), RespostaMsg::Cancelar);
  // The refused answer stays queued, and the next input box receives "abc".
  EXPECT_EQ(r.Pendentes(), 1u);
  EXPECT_EQ(r.Entrada("p", "t", ""), "abc");
  // An answer the box does not offer.
  r.RespondeMensagem(RespostaMsg::Sim);
  // Sim is not among the buttons of an Ok box, so the box falls back to Ok and Sim waits for the
  // SimNao box that follows.
  EXPECT_EQ(r.Mensagem("t", "x", BotoesMsg::Ok, IconeMsg::Nenhum, 1), RespostaMsg::Ok);
  EXPECT_EQ(r.Pendentes(), 1u);
  EXPECT_EQ(r.Mensagem("t", "x", BotoesMsg::SimNao, IconeMsg::Nenhum, 1), RespostaMsg::Sim);
  ASSERT_EQ(r.Mostrados().size(), 4u);
  EXPECT_TRUE(r.Mostrados()[0].inesperado);
  EXPECT_FALSE(r.Mostrados()[1].inesperado);
  EXPECT_TRUE(r.Mostrados()[2].inesperado);
  EXPECT_FALSE(r.Mostrados()[3].inesperado);
  r.Limpa();
  EXPECT_FALSE(r.HouveInesperado());
}

// The program's dialogs are the Qt ones, registered once by the platform.
TEST(Dialogos, APlataformaRegistraAsDoQt) {
  Registro r;
  LigaPlatform(r);
  EXPECT_NE(dynamic_cast<DialogosQt*>(&r.Servico<Dialogos>()), nullptr);
  // A second call on the same registry throws instead of replacing the service, so LigaPlatform
  // may run only once for each Registro.
  EXPECT_THROW(LigaPlatform(r), std::logic_error);
}

TEST(Dialogos, FiltroWindowsParaQt) {
  struct Caso {
    const char* windows;
    const char* qt;
  };
  // Description and pattern pairs become "description (patterns)" joined by ";;", with the
  // semicolons between patterns turned into spaces. "*.*" becomes "*", since as a plain wildcard
  // it would miss names without a dot. Without a pattern, the list in the description is kept, or
  // "*" is used if there is none.
  const Caso casos[] = {
      {"Layout (*.zbl)|*.zbl", "Layout (*.zbl)"},
      {"Layout (*.zbl)|*.zbl|Todos|*.*", "Layout (*.zbl);;Todos (*)"},
      {"Todos os arquivos (*.*)|*.*", "Todos os arquivos (*)"},
      {"Imagens|*.jpg;*.bmp; *.png", "Imagens (*.jpg *.bmp *.png)"},
      // The description's list is not what filters: the pattern is.
      {"Planilha (*.txt)|*.xls", "Planilha (*.xls)"},
      {"Estudos (*.esp)|*.esp|", "Estudos (*.esp)"},
      {"Texto (*.txt)", "Texto (*.txt)"},
      {"Qualquer", "Qualquer (*)"},
      {"|*.mlp", "(*.mlp)"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(FiltroParaQt(c.windows), c.qt) << c.windows;
}

TEST(Dialogos, ExtensaoQueOSalvarAcrescenta) {
  struct Caso {
    const char* filtro;
    size_t tipo;
    const char* ext;
  };
  // The type index counts pairs from 0: in the two-pair image filter, 1 picks bmp and 2 lies past
  // the end and gives nothing. A list yields its first pattern's extension, and a pattern with
  // anything but a lone star before the dot yields none.
  const Caso casos[] = {
      {"Estudo Personalizado (*.esp)|*.esp", 0, "esp"},
      {"Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp", 1, "bmp"},
      {"Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp", 2, ""},
      {"Imagens|*.jpg;*.bmp", 0, "jpg"},
      {"Imagens| *.png ; *.bmp", 0, "png"},
      {"Todos os arquivos (*.*)|*.*", 0, ""},
      {"Todos|*", 0, ""},
      {"Arquivos|img*.png", 0, ""},
      {"Texto (*.txt)", 0, ""},
      {"", 0, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ExtensaoPadrao(c.filtro, c.tipo), c.ext) << c.filtro << " " << c.tipo;
}

TEST(Dialogos, SalvarDaAoNomeAExtensaoDoTipoEscolhido) {
  constexpr const char* kImagens = "Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp";
  struct Caso {
    const char* caminho;
    const char* filtro;
    size_t tipo;
    const char* esperado;
  };
  // An ending counts as a type only if some pair of the filter names it, in either letter case.
  // Thus ".53" gets ".jpg" appended, "foto.JPG" is kept even with the bitmap type chosen, and
  // "x.bmp.txt" gains ".bmp" because only its last ending is looked at.
  const Caso casos[] = {
      // The proposed report name carries the time with dots: they are no type.
      {"/a/Relatório 31-12-2026 17.47.53", kImagens, 0, "/a/Relatório 31-12-2026 17.47.53.jpg"},
      {"/a/Relatório 31-12-2026 17.47.53", kImagens, 1, "/a/Relatório 31-12-2026 17.47.53.bmp"},
      {"/a/foto.JPG", kImagens, 1, "/a/foto.JPG"},  // a type the filter names, typed: kept
      {"/a/foto.bmp", kImagens, 0, "/a/foto.bmp"},
      {"/a.d/foto", kImagens, 0, "/a.d/foto.jpg"},
      {"/a/x.bmp.txt", kImagens, 1, "/a/x.bmp.txt.bmp"},
      {"/a/dados.v2", "Todos os arquivos (*.*)|*.*", 0, "/a/dados.v2"},
      {"/a/lista.stdat", "Listas Pessoais|*.stdat", 0, "/a/lista.stdat"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ComExtensaoDoTipo(c.caminho, c.filtro, c.tipo), c.esperado) << c.caminho << " " << c.tipo;
}

// The user types a bare name into the save dialog's name box and presses
// Enter: the file keeps the filter's extension.
TEST(Dialogos, SalvarAcrescentaAExtensaoDoFiltro) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const std::string dir = QDir(pasta.path()).absolutePath().toStdString();
  auto digita = [](const QString& texto) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(foco));
    qobject_cast<QLineEdit*>(foco)->clear();
    for (QChar c : texto) {
      // The key code can be 0 because the line edit inserts the event's text, which also spares a
      // mapping from letters to keys.
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(foco, &k);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(foco, &enter);
  };
  struct Caso {
    const char* filtro;
    QString digitado;
    std::string esperado;
  };
  const Caso casos[] = {
      {"Estudo Personalizado (*.esp)|*.esp", "meu", "meu.esp"},
      {"Estudo Personalizado (*.esp)|*.esp", "outro.esp", "outro.esp"},
      // The first type (JPEG) stays chosen; the dots of the time are no type.
      {"Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp", "Tela 17.47.53", "Tela 17.47.53.jpg"},
  };
  for (const auto& caso : casos) {
    const QString& digitado = caso.digitado;
    const std::string& esperado = caso.esperado;
    // SalvaArquivo does not return until the dialog closes, so the typing has to come from a timer
    // that fires inside the dialog's own event loop. It must be started before the call.
    QTimer quando;
    quando.setInterval(20);
    QObject::connect(&quando, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // The dialog may not be up or focused yet at this tick; returning leaves the timer running
      // to try again 20 ms later.
      if (!d || !d->isVisible() || !QApplication::focusWidget()) return;
      // Stopped before typing, so that no later tick types into the dialog again while Enter is
      // being handled.
      quando.stop();
      digita(digitado);
    });
    quando.start();
    DialogosQt dialogos;
    const std::string r =
        dialogos.SalvaArquivo("Exportar Estudo Personalizado", caso.filtro, dir, "");
    EXPECT_EQ(r, dir + "/" + esperado) << digitado.toStdString();
  }
}

TEST(Dialogos, CaixaQtBotoesPadraoETexto) {
  // The default button counts from 1, as in the Windows message box: 2 of Sim, Não, Cancelar is
  // Não.
  auto caixa = MontaCaixaMensagem("Linha 1\r\nLinha 2 <b>", "Título", BotoesMsg::SimNaoCancelar,
                                  IconeMsg::Exclamacao, 2);
  EXPECT_EQ(caixa->text(), QString::fromUtf8("Linha 1\nLinha 2 <b>"));
  // Plain text keeps "<b>" visible as typed; with automatic detection Qt could take it for markup.
  EXPECT_EQ(caixa->textFormat(), Qt::PlainText);
  EXPECT_EQ(caixa->windowTitle(), QString::fromUtf8("Título"));
  EXPECT_EQ(caixa->icon(), QMessageBox::Warning);
  ASSERT_EQ(caixa->buttons().size(), 3);
  ASSERT_NE(caixa->defaultButton(), nullptr);
  EXPECT_EQ(caixa->defaultButton()->text(), QString::fromUtf8("&Não"));
  ASSERT_NE(caixa->escapeButton(), nullptr);
  EXPECT_EQ(caixa->escapeButton()->text(), "Cancelar");
  // Closed without a button: the cancel answer.
  EXPECT_EQ(RespostaDaCaixa(*caixa, BotoesMsg::SimNaoCancelar), RespostaMsg::Cancelar);
  caixa->defaultButton()->click();  // not shown: the click only records the answer
  EXPECT_EQ(RespostaDaCaixa(*caixa, BotoesMsg::SimNaoCancelar), RespostaMsg::Nao);

  struct Caso {
    BotoesMsg botoes;
    int padrao;
    const char* rotulo;
  };
  // The labels carry Qt's "&" shortcut mark, so the comparison includes it.
  const Caso casos[] = {
      {BotoesMsg::Ok, 1, "OK"},
      {BotoesMsg::OkCancelar, 2, "Cancelar"},
      {BotoesMsg::AbortarRepetirIgnorar, 3, "&Ignorar"},
      {BotoesMsg::SimNao, 1, "&Sim"},
      {BotoesMsg::RepetirCancelar, 9, "&Repetir"},  // out of range: the first
  };
  for (const auto& c : casos) {
    auto b = MontaCaixaMensagem("t", "x", c.botoes, IconeMsg::Nenhum, c.padrao);
    ASSERT_NE(b->defaultButton(), nullptr);
    EXPECT_EQ(b->defaultButton()->text(), QString::fromUtf8(c.rotulo));
    // The box must offer exactly as many buttons as the set has answers, since the default
    // position is counted among them.
    EXPECT_EQ(static_cast<size_t>(b->buttons().size()), RespostasDoConjunto(c.botoes).size());
  }
}

TEST(Dialogos, QuebrasDeLinha) {
  // A CR LF pair has to count as one break: replacing each CR and LF separately would turn
  // "a\r\nb" into two breaks.
  EXPECT_EQ(QuebrasParaQt("a\r\nb\rc\nd\r\n"), "a\nb\nc\nd\n");
  EXPECT_EQ(QuebrasParaQt(""), "");
}

// Without a QApplication the Qt dialogs must not try to show anything.
QV_PROCESSO_FILHO(dialogos_sem_aplicacao) {
  // Runs in a child process, because the other tests here need a QApplication in their own. Each
  // exit code from 1 to 4 names the dialog that failed to give up.
  DialogosQt d;
  if (d.Mensagem("x", "y", BotoesMsg::SimNaoCancelar, IconeMsg::Pergunta, 1) != RespostaMsg::Cancelar)
    return 1;
  // Tests whether the optional holds a value, so even an empty string returned as an answer would
  // fail here.
  if (d.Entrada("x", "y", "z")) return 2;
  if (!d.AbreArquivo("x", "", "/tmp").empty()) return 3;
  if (!d.SalvaArquivo("x", "", "/tmp", "n").empty()) return 4;
  return 0;
}

TEST(Dialogos, QtSemAplicacaoDesiste) {
  // Zero means that all four dialogs returned their cancel answer and the child ended normally.
  EXPECT_EQ(teste::EsperaFilho(teste::IniciaFilho("dialogos_sem_aplicacao")), 0);
}

}  // namespace
}  // namespace qv
