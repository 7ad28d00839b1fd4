/*
 * Lays out, draws and drives a QMenu in columns, with its own hit testing, highlight and sub-menu
 * chain. Changes of items, font, style or screen only mark the layout stale in sujo_; Dispoe
 * rebuilds it when a size, a paint or a lookup next needs it. Mouse and keyboard handlers move the
 * highlight through DefineAtual and choose through Escolhe, which either opens a sub-menu or
 * closes the whole chain and then triggers the action. An open sub-menu is watched by the menu
 * that opened it, so the pointer still works over the parent.
 */
#include "menus/menu_colunas.h"

#include <QActionEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

// The underlined letter of a caption ("&Osciladores" -> "o"), or empty.
QString LetraDe(const QAction* a) {
  // The part after the tab is the shortcut text, which holds no underlined letter.
  const QString t = a->text().section('\t', 0, 0);
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != '&') continue;
    // "&&" shows a literal ampersand, so both characters are skipped: "A && &B" gives "b".
    if (t[i + 1] == '&') {
      ++i;
      continue;
    }
    return t.mid(i + 1, 1).toLower();
  }
  return {};
}

}  // namespace

MenuColunas::MenuColunas(const QString& titulo, QWidget* pai) : QMenu(titulo, pai) {
  atraso_.setSingleShot(true);
  atraso_.setInterval(style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay, nullptr, this));
  connect(&atraso_, &QTimer::timeout, this, [this] {
    // The pointer may have come back to the item whose sub-menu is already showing; reopening it
    // would only flicker. In the other cases the old sub-menu closes, even when the new item has
    // none to open.
    if (atual_ == abertoDe_ && aberto_ && aberto_->isVisible()) return;
    FechaSubmenu();
    if (atual_ && atual_->menu() && atual_->isEnabled()) AbreSubmenu(atual_, false);
  });
}

void MenuColunas::Refaz() {
  sujo_ = true;
  // A hidden menu needs no more than the mark: it is laid out when its size is next asked for.
  if (isVisible()) {
    resize(sizeHint());
    update();
  }
}

// Disabled items count as choosable here, so the highlight can rest on them; Escolhe is what turns
// them down.
bool MenuColunas::Escolhivel(const QAction* a) { return a && a->isVisible() && !a->isSeparator(); }

void MenuColunas::OpcaoDoItem(QStyleOptionMenuItem* opt, const QAction* a, bool reservaAtalho) const {
  initStyleOption(opt, a);
  if (!reservaAtalho) opt->reservedShortcutWidth = 0;
  // A "-" caption is how the menus mark a separator: a line, no text.
  if (a->isSeparator()) opt->text.clear();
}

// Const because size and lookup queries call it, hence the mutable layout members. Items are
// measured with and without shortcut room, since the column an item falls in, and so whether it
// needs that room, is known only after a first placement.
void MenuColunas::Dispoe() const {
  if (!sujo_) return;
  sujo_ = false;
  // The base menu works out the shortcut column's width and the picture
  // place, which the style options below carry.
  (void)QMenu::sizeHint();
  const QStyle* s = style();
  const int fw = s->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
  const int vm = s->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);
  const int hm = s->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
  const int icone = s->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  // With no screen to ask, a very large height stands in for the limit.
  const int alturaTela = tela ? tela->availableGeometry().height() : 100000;

  std::vector<QAction*> acoes;
  std::vector<MedidaItem> medidas;
  std::vector<int> comReserva;  // width when its column keeps room for shortcuts
  const QFontMetrics fm = fontMetrics();
  for (QAction* a : actions()) {
    if (!a->isVisible()) continue;
    QStyleOptionMenuItem opt;
    OpcaoDoItem(&opt, a, false);
    QSize sz;
    if (a->isSeparator()) {
      sz = QSize(2, 2);
    } else {
      // Only the caption is measured, with its "&" marks treated as mnemonics; the shortcut's room
      // comes from the reserved width in the style option.
      const QString texto = a->text().section('\t', 0, 0);
      sz.setWidth(fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, texto).width());
      sz.setHeight(fm.height());
      if (!a->icon().isNull()) sz.setHeight(std::max(sz.height(), icone));
    }
    const QSize semReserva = s->sizeFromContents(QStyle::CT_MenuItem, &opt, sz, this);
    OpcaoDoItem(&opt, a, true);
    QSize reservado = s->sizeFromContents(QStyle::CT_MenuItem, &opt, sz, this);
    // The style keeps the shortcut column out of every item's text, so an
    // item without a shortcut in such a column needs that room as well.
    if (!a->text().contains('\t') && !a->isSeparator()) reservado.rwidth() += opt.reservedShortcutWidth;
    // These three vectors and d.lugares share one index, so an item skipped in one must be skipped
    // in all.
    acoes.push_back(a);
    medidas.push_back(MedidaItem{semReserva.width(), semReserva.height(), a->property("QuebraColuna").toBool()});
    comReserva.push_back(reservado.width());
  }
  const int margem = fw + std::max(vm, hm);
  const int vao = 2 * hm + 8;
  DisposicaoMenu d = DispoeColunas(medidas, alturaTela, margem, vao);
  // A column with a shortcut in it keeps the shortcut room on every item.
  colunasComAtalho_.assign(static_cast<size_t>(std::max(d.colunas, 0)), false);
  for (size_t i = 0; i < acoes.size(); ++i)
    if (acoes[i]->text().contains('\t')) colunasComAtalho_[static_cast<size_t>(d.lugares[i].coluna)] = true;
  bool muda = false;
  for (size_t i = 0; i < acoes.size(); ++i)
    if (colunasComAtalho_[static_cast<size_t>(d.lugares[i].coluna)]) {
      medidas[i].largura = comReserva[i];
      muda = true;
    }
  // Widths changed, so the columns are placed again. If a column holds items of 90 and 60 without
  // the reserve and 150 and 120 with it, a shortcut on either one gives them 150 and 120, which
  // moves the columns to the right of it.
  if (muda) d = DispoeColunas(medidas, alturaTela, margem, vao);
  linhas_.clear();
  for (size_t i = 0; i < acoes.size(); ++i) {
    const LugarItem& l = d.lugares[i];
    linhas_.push_back(Linha{acoes[i], QRect(l.x, l.y, l.largura, l.altura), l.coluna});
  }
  barras_ = d.barras;
  tamanho_ = QSize(d.largura, d.altura);
}

QSize MenuColunas::sizeHint() const {
  Dispoe();
  return tamanho_;
}

// The result points into linhas_ and is good only until the next rebuild. A null or hidden action
// has no row and gives null.
const MenuColunas::Linha* MenuColunas::LinhaDe(const QAction* a) const {
  Dispoe();
  for (const Linha& l : linhas_)
    if (l.acao == a) return &l;
  return nullptr;
}

QRect MenuColunas::GeometriaItem(QAction* a) const {
  const Linha* l = LinhaDe(a);
  return l ? l->r : QRect();
}

std::vector<std::vector<QAction*>> MenuColunas::Colunas() const {
  Dispoe();
  std::vector<std::vector<QAction*>> c;
  for (const Linha& l : linhas_) {
    // Separators extend the column count but are not listed, so a column holding nothing else
    // comes out empty.
    if (static_cast<int>(c.size()) <= l.coluna) c.resize(static_cast<size_t>(l.coluna) + 1);
    if (!l.acao->isSeparator()) c[static_cast<size_t>(l.coluna)].push_back(l.acao);
  }
  return c;
}

std::vector<int> MenuColunas::Barras() const {
  Dispoe();
  return barras_;
}

// Null means a gap, the border or a separator; callers treat these alike.
QAction* MenuColunas::ItemEm(QPoint p) const {
  Dispoe();
  for (const Linha& l : linhas_)
    if (l.r.contains(p)) return Escolhivel(l.acao) ? l.acao : nullptr;
  return nullptr;
}

bool MenuColunas::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal:
      sujo_ = true;
      break;
    default:
      break;
  }
  return QMenu::event(e);
}

void MenuColunas::actionEvent(QActionEvent* e) {
  // Marked before the base handler runs, so that any size it asks for is worked out from the new
  // list of items.
  sujo_ = true;
  // atual_ is a plain pointer, so it must not outlive the action's place in this menu.
  if (e->type() == QEvent::ActionRemoved && e->action() == atual_) atual_ = nullptr;
  QMenu::actionEvent(e);
}

void MenuColunas::paintEvent(QPaintEvent*) {
  Dispoe();
  QPainter p(this);
  QStyle* s = style();
  QStyleOptionMenuItem fundo;
  fundo.initFrom(this);
  fundo.state = QStyle::State_None;
  fundo.checkType = QStyleOptionMenuItem::NotCheckable;
  fundo.maxIconWidth = 0;
  fundo.reservedShortcutWidth = 0;
  s->drawPrimitive(QStyle::PE_PanelMenu, &fundo, &p, this);
  fundo.menuItemType = QStyleOptionMenuItem::EmptyArea;
  fundo.rect = rect();
  fundo.menuRect = rect();
  s->drawControl(QStyle::CE_MenuEmptyArea, &fundo, &p, this);

  for (const Linha& l : linhas_) {
    QStyleOptionMenuItem opt;
    // The same shortcut choice as in Dispoe; a different one would draw the text in a width it was
    // not measured for.
    OpcaoDoItem(&opt, l.acao, colunasComAtalho_[static_cast<size_t>(l.coluna)]);
    opt.rect = l.r;
    opt.menuRect = rect();
    // The highlight follows atual_ alone, so whatever selected state the base class put in the
    // option is overridden.
    if (l.acao == atual_ && !l.acao->isSeparator())
      opt.state |= QStyle::State_Selected;
    else
      opt.state &= ~QStyle::State_Selected;
    p.save();
    p.setClipRect(l.r);
    s->drawControl(QStyle::CE_MenuItem, &opt, &p, this);
    p.restore();
  }

  // The vertical bar before a column that was asked for, etched as the
  // style's separators are.
  const int fw = s->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
  const int vm = s->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);
  for (int x : barras_) {
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(x, fw + vm, x, height() - fw - vm - 1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(x + 1, fw + vm, x + 1, height() - fw - vm - 1);
  }

  if (fw > 0) {
    QStyleOptionFrame moldura;
    moldura.rect = rect();
    moldura.palette = palette();
    moldura.state = QStyle::State_None;
    moldura.lineWidth = fw;
    moldura.midLineWidth = 0;
    s->drawPrimitive(QStyle::PE_FrameMenu, &moldura, &p, this);
  }
}

// Leaves the delay timer to the callers: pointer moves start it, while arrow keys do not, so
// walking through the items by keyboard does not by itself start opening sub-menus.
void MenuColunas::DefineAtual(QAction* a) {
  if (a == atual_) return;
  atual_ = a;
  update();
  if (a) emit hovered(a);
}

void MenuColunas::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (!rect().contains(p)) return;
  QAction* a = ItemEm(p);
  // Over a gap or separator the highlight stays where it was. Movement inside one item does not
  // restart the delay, so the sub-menu opens even if the pointer never quite rests.
  if (!a || a == atual_) return;
  DefineAtual(a);
  atraso_.start();
}

void MenuColunas::leaveEvent(QEvent* e) {
  // The highlight stays on the item whose sub-menu is open.
  if (!aberto_ || !aberto_->isVisible()) {
    atraso_.stop();
    DefineAtual(nullptr);
  }
  QMenu::leaveEvent(e);
}

void MenuColunas::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // A click away from the menus closes them all, as it does on any menu.
  if (!rect().contains(e->position().toPoint())) FechaCadeia();
}

// The release chooses, not the press, so a button pressed on one item and let go on another picks
// the second.
void MenuColunas::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const QPoint p = e->position().toPoint();
  if (!rect().contains(p)) return;
  QAction* a = ItemEm(p);
  if (!a) return;
  DefineAtual(a);
  // The click acts at once; a delay still pending would otherwise handle the same item again.
  atraso_.stop();
  if (a->menu()) {
    if (!(aberto_ && aberto_->isVisible() && abertoDe_ == a)) {
      FechaSubmenu();
      AbreSubmenu(a, false);
    }
    return;
  }
  Escolhe(a, false);
}

void MenuColunas::AbreSubmenu(QAction* a, bool peloTeclado) {
  QMenu* sub = a ? a->menu() : nullptr;
  const Linha* l = LinhaDe(a);
  if (!sub || !l || !a->isEnabled()) return;
  // Must come before the two assignments below, because FechaSubmenu finds the old sub-menu
  // through aberto_.
  FechaSubmenu();
  abertoDe_ = a;
  aberto_ = sub;
  // Set at each opening, since hideEvent clears it.
  if (auto* colunas = qobject_cast<MenuColunas*>(sub)) colunas->pai_ = this;
  sub->installEventFilter(this);
  // Every command chosen below closes this menu too; a sub-menu closed on
  // its own (Esc, Left) gives the keyboard back to this one.
  connect(sub, &QMenu::triggered, this, &MenuColunas::AoEscolherAbaixo, Qt::UniqueConnection);
  connect(sub, &QMenu::aboutToHide, this, &MenuColunas::AoFecharAbaixo, Qt::UniqueConnection);
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  const QSize tamanho = sub->sizeHint();
  const int fw = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
  // Beside the row and raised by the frame width, so the first item lines up with it. For a row
  // from x 400 to 599 on screen and a sub-menu 250 wide, x is 600; if the screen's right edge is
  // 799, 850 does not fit and the sub-menu goes to the left, at 400 - 250 = 150.
  QPoint onde = mapToGlobal(QPoint(l->r.right() + 1, l->r.top() - fw));
  if (tela && onde.x() + tamanho.width() > tela->availableGeometry().right())
    onde.setX(mapToGlobal(l->r.topLeft()).x() - tamanho.width());
  sub->popup(onde);
  // Opened by key, the sub-menu starts with an item highlighted so the arrows continue from there;
  // opened by pointer, it starts with none.
  if (peloTeclado) {
    if (auto* colunas = qobject_cast<MenuColunas*>(sub)) {
      colunas->DefineAtual(colunas->Vizinho(nullptr, 1));
    } else {
      for (QAction* b : sub->actions())
        if (Escolhivel(b) && b->isEnabled()) {
          sub->setActiveAction(b);
          break;
        }
    }
  }
}

void MenuColunas::AoEscolherAbaixo(QAction*) { FechaCadeia(); }

void MenuColunas::AoFecharAbaixo() {
  // Connections to sub-menus opened earlier remain, so a signal from any but the current one is
  // ignored. FechaSubmenu clears aberto_ before hiding, which makes this return early there too.
  if (sender() != aberto_.data()) return;
  aberto_->removeEventFilter(this);
  aberto_ = nullptr;
  abertoDe_ = nullptr;
}

void MenuColunas::FechaSubmenu() {
  if (QMenu* sub = aberto_) {
    sub->removeEventFilter(this);
    aberto_ = nullptr;
    abertoDe_ = nullptr;
    sub->hide();
  }
}

// Closes from this menu up to the first one; whatever is open below goes with each menu's
// hideEvent. The parent is read before hide(), because hideEvent clears pai_, and the QPointers
// cover a menu destroyed while the chain closes.
void MenuColunas::FechaCadeia() {
  QPointer<MenuColunas> m = this;
  while (m) {
    QPointer<MenuColunas> acima = m->pai_;
    m->hide();
    m = acima;
  }
}

void MenuColunas::Escolhe(QAction* a, bool peloTeclado) {
  if (!Escolhivel(a) || !a->isEnabled()) return;
  if (a->menu()) {
    AbreSubmenu(a, peloTeclado);
    return;
  }
  // The menus are gone before the command runs, as a native menu's are: a
  // command that opens a window or a message finds no menu over it.
  FechaCadeia();
  // Uses the parameter, not atual_, which hideEvent has already set to null.
  a->activate(QAction::Trigger);
}

// Resets everything tied to one showing, so the next opening starts without highlight, parent or
// pending delay. Closing the sub-menu here makes hiding carry down through all the levels below.
void MenuColunas::hideEvent(QHideEvent* e) {
  atraso_.stop();
  FechaSubmenu();
  atual_ = nullptr;
  pai_ = nullptr;
  QMenu::hideEvent(e);
}

// Steps through the choosable items in layout order, passing from one column into the next and
// wrapping at both ends. With a null or unlisted item it gives the first for a positive step and
// the last for a negative one.
QAction* MenuColunas::Vizinho(QAction* a, int passo) const {
  Dispoe();
  std::vector<QAction*> escolhiveis;
  for (const Linha& l : linhas_)
    if (Escolhivel(l.acao)) escolhiveis.push_back(l.acao);
  if (escolhiveis.empty()) return nullptr;
  const int n = static_cast<int>(escolhiveis.size());
  int i = -1;
  for (int k = 0; k < n; ++k)
    if (escolhiveis[static_cast<size_t>(k)] == a) i = k;
  if (i < 0) return escolhiveis[passo > 0 ? 0 : static_cast<size_t>(n - 1)];
  // The second modulo keeps the index from going negative: with n = 5, one step back from 0 is (-1
  // + 5) % 5 = 4.
  return escolhiveis[static_cast<size_t>(((i + passo) % n + n) % n)];
}

// Picks the item of the neighbouring column whose centre is nearest in height: from y 50, among
// centres 30, 45 and 60, the one at 45. On a tie the earlier item wins, and past the first or last
// column the result is null.
QAction* MenuColunas::NaColuna(QAction* a, int lado) const {
  const Linha* atual = LinhaDe(a);
  if (!atual) return Vizinho(nullptr, 1);
  const int coluna = atual->coluna + lado;
  QAction* melhor = nullptr;
  int distancia = 0;
  for (const Linha& l : linhas_) {
    if (l.coluna != coluna || !Escolhivel(l.acao)) continue;
    const int d = std::abs(l.r.center().y() - atual->r.center().y());
    if (!melhor || d < distancia) {
      melhor = l.acao;
      distancia = d;
    }
  }
  return melhor;
}

bool MenuColunas::PorLetra(const QString& letra) {
  if (letra.isEmpty()) return false;
  std::vector<QAction*> com;
  Dispoe();
  for (const Linha& l : linhas_)
    if (Escolhivel(l.acao) && l.acao->isEnabled() && LetraDe(l.acao) == letra.toLower()) com.push_back(l.acao);
  if (com.empty()) return false;
  if (com.size() == 1) {
    DefineAtual(com.front());
    Escolhe(com.front(), true);
    return true;
  }
  // Several items share the letter: each press moves to the next of them.
  size_t i = 0;
  // Starts after the highlighted item when it is one of the matches, otherwise at the first. With
  // three matches and the last highlighted, i is 3 and 3 % 3 returns to the first.
  for (size_t k = 0; k < com.size(); ++k)
    if (com[k] == atual_) i = k + 1;
  DefineAtual(com[i % com.size()]);
  return true;
}

void MenuColunas::keyPressEvent(QKeyEvent* e) {
  e->accept();
  switch (e->key()) {
    case Qt::Key_Up:
      DefineAtual(Vizinho(atual_, -1));
      return;
    case Qt::Key_Down:
      DefineAtual(Vizinho(atual_, 1));
      return;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
      DefineAtual(Vizinho(nullptr, 1));
      return;
    case Qt::Key_End:
    case Qt::Key_PageDown:
      DefineAtual(Vizinho(nullptr, -1));
      return;
    case Qt::Key_Right:
      // A sub-menu takes precedence over the next column; an item with one never moves the
      // highlight sideways on Right, unless it is disabled.
      if (atual_ && atual_->menu() && atual_->isEnabled())
        AbreSubmenu(atual_, true);
      else if (QAction* b = NaColuna(atual_, 1))
        DefineAtual(b);
      return;
    case Qt::Key_Left:
      // The check on atual_ matters: NaColuna would answer a null item with the menu's first one,
      // and Left would then highlight that instead of closing the sub-menu. A menu with no parent
      // stays open.
      if (QAction* b = atual_ ? NaColuna(atual_, -1) : nullptr)
        DefineAtual(b);
      else if (pai_)
        hide();  // back to the item that opened this menu
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
      if (atual_) Escolhe(atual_, true);
      return;
    case Qt::Key_Escape:
      hide();  // this level only; the menu that opened it stays
      return;
    default:
      // Keys that match no item are handed back as unhandled, including those that carry no text.
      if (!PorLetra(e->text())) e->ignore();
      return;
  }
}

bool MenuColunas::eventFilter(QObject* o, QEvent* e) {
  if (o != aberto_.data()) return QMenu::eventFilter(o, e);
  QMenu* sub = aberto_;
  const QEvent::Type tipo = e->type();
  // A columned sub-menu handles its own keys in keyPressEvent, so they fall through to the return
  // below.
  if (tipo == QEvent::KeyPress && !qobject_cast<MenuColunas*>(sub)) {
    // Left in a plain sub-menu goes back to this one, as in a columned one.
    if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Left) {
      sub->hide();
      return true;
    }
    return false;
  }
  if (tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease)
    return false;
  // The open sub-menu takes the pointer while it is open: where the pointer
  // is over this menu, this menu answers.
  const QPoint global = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
  if (sub->rect().contains(sub->mapFromGlobal(global))) return false;
  const QPoint aqui = mapFromGlobal(global);
  if (!rect().contains(aqui)) {
    // Outside both menus only a press closes the chain; moves and releases go on to the sub-menu.
    if (tipo != QEvent::MouseButtonPress) return false;
    FechaCadeia();
    return true;
  }
  QAction* a = ItemEm(aqui);
  if (tipo == QEvent::MouseMove) {
    if (a && a != atual_) {
      DefineAtual(a);
      atraso_.start();
    }
  } else if (tipo == QEvent::MouseButtonPress && a != abertoDe_) {
    FechaSubmenu();
  }
  // Reported as handled, so the sub-menu does not also take it as a click outside itself.
  return true;
}

}  // namespace qv
