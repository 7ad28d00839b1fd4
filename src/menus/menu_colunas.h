#pragma once
// A pop-up menu that shows its items in columns: an item whose property
// "QuebraColuna" is true starts a new column after a vertical bar, and a
// menu taller than the screen goes on in a further column. It is a QMenu
// (the same actions, the same triggered signal, exec and popup), drawn in
// the style's own menu look, and it takes the mouse and the keyboard
// itself: arrows move up and down a column and across columns, Enter and
// the underlined letter choose, Esc closes this level.
#include "menus/colunas_menu.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

class QStyleOptionMenuItem;

#include <vector>

namespace qv {

class MenuColunas : public QMenu {
  Q_OBJECT

 public:
  explicit MenuColunas(const QString& titulo, QWidget* pai = nullptr);

  QSize sizeHint() const override;
  // Where an item stands in the menu (empty when not shown); the control
  // map of the end-to-end tests asks for it by name.
  Q_INVOKABLE QRect GeometriaItem(QAction* a) const;
  // The item under the highlight, and the sub-menu opened from it.
  QAction* ItemAtual() const { return atual_; }
  QMenu* SubmenuAberto() const { return aberto_; }
  // The items of each column as shown, top to bottom.
  std::vector<std::vector<QAction*>> Colunas() const;
  // The x of each vertical bar.
  std::vector<int> Barras() const;
  // Lays the items out again (after an item was told to start a column).
  void Refaz();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void actionEvent(QActionEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private slots:
  void AoEscolherAbaixo(QAction* a);
  void AoFecharAbaixo();

 private:
  struct Linha {
    QAction* acao = nullptr;
    QRect r;
    int coluna = 0;
  };

  void Dispoe() const;
  // The style's picture of an item; `reservaAtalho` keeps the shortcut
  // column's room.
  void OpcaoDoItem(QStyleOptionMenuItem* opt, const QAction* a, bool reservaAtalho) const;
  const Linha* LinhaDe(const QAction* a) const;
  QAction* ItemEm(QPoint p) const;
  static bool Escolhivel(const QAction* a);
  void DefineAtual(QAction* a);
  void AbreSubmenu(QAction* a, bool peloTeclado);
  void FechaSubmenu();
  void Escolhe(QAction* a, bool peloTeclado);
  void FechaCadeia();
  QAction* Vizinho(QAction* a, int passo) const;
  QAction* NaColuna(QAction* a, int lado) const;
  bool PorLetra(const QString& letra);

  mutable bool sujo_ = true;
  mutable std::vector<Linha> linhas_;
  mutable std::vector<int> barras_;
  mutable std::vector<bool> colunasComAtalho_;
  mutable QSize tamanho_;
  QAction* atual_ = nullptr;
  QPointer<QMenu> aberto_;       // the sub-menu opened from atual_
  QAction* abertoDe_ = nullptr;  // the item that opened it
  QPointer<MenuColunas> pai_;    // the columned menu this one was opened from
  QTimer atraso_;                // opens the sub-menu of the item the pointer rests on
};

}  // namespace qv
