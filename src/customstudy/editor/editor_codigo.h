#pragma once
// The code box of the custom-study editor (`rtbFunc`): the body of one
// study line's function, in a fixed-pitch font, kept in canonical form and
// coloured by FormataCodigo (formata_codigo.h).
//
// The box formats its code when it loses the focus and on Escape, and after
// every insertion. Insertions go to the remembered position (`Tag`), a
// character offset in which a line break counts two (CR LF, as the code is
// stored): a click remembers the caret after the click, a key remembers the
// caret before the key acts, and a key that writes (characters, Enter,
// Backspace, Escape) remembers the start of the code.
#include <QTextEdit>

#include <string>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace qv {

class EditorCodigo : public QTextEdit {
  Q_OBJECT

 public:
  explicit EditorCodigo(QWidget* pai = nullptr);

  // The whole code, lines separated by CR LF.
  std::string Texto() const;
  // Replaces the whole code (also while the box is read-only), as typed:
  // not formatted, caret at the start.
  void DefineTexto(const std::string& codigo);

  // Rewrites the code in canonical form and colours it. The caret stays
  // beside the same character of the code.
  void FormataCodigo();

  // Inserts at the remembered position (past the end: at the end; no
  // number remembered: at the caret) and formats. The remembered position
  // is not moved.
  void Insere(const std::string& texto);

  // Template lines are read-only on light grey; free code is editable on
  // white.
  void DefineSomenteLeitura(bool somenteLeitura);

  // The remembered insertion position: a decimal text, empty until the box
  // is first clicked or typed in.
  const std::string& Tag() const { return tag_; }
  void DefineTag(std::string tag) { tag_ = std::move(tag); }

  // Character offset of the caret with a line break counting two.
  int PosicaoCursor() const;
  void PoeCursor(int posicao);

 signals:
  // After every formatting run (the window reads the code from here).
  void CodigoFormatado();

 protected:
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Colore(const std::string& codigo);

  std::string tag_;
};

}  // namespace qv
