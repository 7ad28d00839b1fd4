/*
 * Holds a code box whose text is rewritten and recoloured as a whole: it goes out with CR LF
 * breaks, through the formatter, and back in with single breaks, and colours are then laid over it
 * by byte range. Two position scales meet here. The box's own cursor counts a line break as one,
 * while the remembered tag and the two caret methods count it as two. The key and mouse handlers
 * record the tag, and Insere later turns it back into a caret position before it inserts and
 * formats.
 */
#include "customstudy/editor/editor_codigo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstdint>
#include <vector>

#include "customstudy/editor/formata_codigo.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

QString ParaCaixa(const std::string& codigo) {
  QString t = Q(codigo);
  // The pair goes first; replacing lone CRs before it would turn each CR LF into two breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

// For every byte of the stored code (CR LF breaks, UTF-8), the position of
// the box's text it falls on; one more entry for the end.
std::vector<int> PosicoesNaCaixa(const std::string& codigo) {
  // Bytes of "a", CR, LF and a two-byte "é" give 0, 1, 1, 2, 3 and 3 for the end: CR and LF share
  // the break's position, and a continuation byte already falls after its character.
  std::vector<int> r(codigo.size() + 1);
  int pos = 0;
  for (size_t i = 0; i < codigo.size(); ++i) {
    r[i] = pos;
    const auto c = static_cast<unsigned char>(codigo[i]);
    if (c == '\r' && i + 1 < codigo.size() && codigo[i + 1] == '\n') continue;  // one break in the box
    if ((c & 0xC0) == 0x80) continue;                                           // inside a character
    pos += c >= 0xF0 ? 2 : 1;  // a character beyond 16 bits takes two positions
  }
  r[codigo.size()] = pos;
  return r;
}

// Red is the low byte, so 0x00FF0000 comes out as pure blue.
QColor CorDe(Cor cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

bool ELegivel(QChar c) { return !c.isSpace(); }

}  // namespace

EditorCodigo::EditorCodigo(QWidget* pai) : QTextEdit(pai) {
  setAcceptRichText(false);
  // Tab leaves the box instead of writing a tab, and so passes through focusOutEvent, which
  // formats.
  setTabChangesFocus(true);
  QFont fonte(QString::fromStdString(FamiliaFonte("Fixedsys")));
  fonte.setStyleHint(QFont::Monospace);
  fonte.setPixelSize(PixelsDaFonte(9));
  setFont(fonte);
  DefineSomenteLeitura(false);
}

std::string EditorCodigo::Texto() const {
  QString t = toPlainText();
  t.replace(QChar('\n'), QStringLiteral("\r\n"));
  return t.toStdString();
}

void EditorCodigo::DefineTexto(const std::string& codigo) {
  setPlainText(ParaCaixa(codigo));
  // Only the colours are reset; CodigoFormatado is not emitted for a text set this way.
  Colore(std::string());  // all black
  QTextCursor c = textCursor();
  c.setPosition(0);
  setTextCursor(c);
}

void EditorCodigo::FormataCodigo() {
  // The caret is kept beside the same character: formatting changes only
  // blanks and letter case, so counting the visible characters finds it.
  const QString antes = toPlainText();
  const int cursor = textCursor().position();
  int legiveis = 0;
  for (int i = 0; i < cursor && i < antes.size(); ++i) legiveis += ELegivel(antes[i]) ? 1 : 0;

  // The qualifier picks the free function; the bare name would find this method.
  const std::string codigo = qv::FormataCodigo(Texto());
  const QString depois = ParaCaixa(codigo);
  setPlainText(depois);
  Colore(codigo);

  int pos = 0;
  // With "a=b" and the caret after "=", two visible characters were counted; in "A = B" the loop
  // stops at position 3, again just after "=".
  for (int vistos = 0; pos < depois.size() && vistos < legiveis; ++pos)
    vistos += ELegivel(depois[pos]) ? 1 : 0;
  QTextCursor c = textCursor();
  c.setPosition(pos);
  setTextCursor(c);
  emit CodigoFormatado();
}

// `codigo` must be the CR LF form of the text now in the box, since its byte offsets become box
// positions.
void EditorCodigo::Colore(const std::string& codigo) {
  QTextCursor c(document());
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  QTextCharFormat preto;
  preto.setForeground(QColor(0, 0, 0));
  // Everything turns black first, or text that is no longer a coloured name would keep its old
  // colour.
  c.setCharFormat(preto);
  if (!codigo.empty()) {
    const auto posicoes = PosicoesNaCaixa(codigo);
    for (const auto& termo : TermosColoridos(codigo)) {
      c.setPosition(posicoes[termo.ini]);
      // The first call moved the anchor too; this one extends the selection from there. An end
      // equal to the code's size uses the table's extra entry.
      c.setPosition(posicoes[termo.fim], QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(CorDe(termo.cor));
      c.mergeCharFormat(f);
    }
  }
  c.endEditBlock();
}

void EditorCodigo::Insere(const std::string& texto) {
  bool numero = !tag_.empty();
  for (char ch : tag_) numero = numero && ch >= '0' && ch <= '9';
  // A tag of ten digits or more means the end of the text, because std::stoi throws beyond the
  // range of int. An empty or non-numeric tag leaves the caret where it is.
  if (numero) PoeCursor(tag_.size() > 9 ? INT32_MAX : std::stoi(tag_));
  textCursor().insertText(ParaCaixa(texto));
  FormataCodigo();
}

void EditorCodigo::DefineSomenteLeitura(bool somenteLeitura) {
  // This call replaces the interaction flags, so it has to come before they are set below.
  setReadOnly(somenteLeitura);
  // Read-only hides the caret: keep it, since insertions still aim at it.
  setTextInteractionFlags(somenteLeitura ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
  QPalette p = palette();
  p.setColor(QPalette::Base, somenteLeitura ? QColor(224, 224, 224) : QColor(255, 255, 255));
  p.setColor(QPalette::Text, QColor(0, 0, 0));
  setPalette(p);
}

int EditorCodigo::PosicaoCursor() const {
  const QString t = toPlainText();
  const int p = textCursor().position();
  // In "ab", break, "cd" with the caret after "c", the box says 4 and one break lies before it, so
  // the result is 5.
  return p + static_cast<int>(t.left(p).count(QChar('\n')));
}

void EditorCodigo::PoeCursor(int posicao) {
  const QString t = toPlainText();
  int i = 0;
  int contados = 0;
  // For position 3 in "ab", break, "cd" the count runs 1, 2, 4; it has passed 3, so the caret
  // steps back to before the break. A position past the end stops at the end.
  while (i < t.size() && contados < posicao) {
    contados += t[i] == QChar('\n') ? 2 : 1;
    ++i;
  }
  if (contados > posicao) --i;  // between CR and LF: before the break
  QTextCursor c = textCursor();
  c.setPosition(i);
  setTextCursor(c);
}

void EditorCodigo::focusOutEvent(QFocusEvent* e) {
  QTextEdit::focusOutEvent(e);
  // Another control took the focus; a menu or another program does not.
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
  FormataCodigo();
}

void EditorCodigo::keyPressEvent(QKeyEvent* e) {
  tag_ = std::to_string(PosicaoCursor());
  const int k = e->key();
  const bool escreve = !e->text().isEmpty() || k == Qt::Key_Return || k == Qt::Key_Enter ||
                       k == Qt::Key_Backspace || k == Qt::Key_Escape;
  // Arrow keys carry no text, so they keep the offset recorded above.
  if (escreve) tag_.assign(1, '0');
  if (k == Qt::Key_Escape) {
    FormataCodigo();
    e->accept();
    return;
  }
  QTextEdit::keyPressEvent(e);
}

void EditorCodigo::mouseReleaseEvent(QMouseEvent* e) {
  QTextEdit::mouseReleaseEvent(e);
  tag_ = std::to_string(PosicaoCursor());
}

}  // namespace qv
