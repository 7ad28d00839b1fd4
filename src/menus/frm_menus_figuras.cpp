// The pictures beside the container's items and the second column of the
// long study menus.
#include "menus/figuras_botoes.h"
#include "menus/figuras_menu.h"
#include "menus/frm_menus.h"
#include "menus/icone_adiado.h"
#include "menus/menu_colunas.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace qv {

namespace {

// The artwork of a picture: a small 13 x 13 sign of its command, drawn here
// so that the program ships no image files for it.
QIcon DesenhaFigura(int posicao);

// Drawn on its first paint (IconeAdiado): most items' pictures are never seen.
QIcon Figura(int posicao) {
  static std::map<int, QIcon> feitas;
  auto f = feitas.find(posicao);
  if (f != feitas.end()) return f->second;
  if (const int daBarra = FiguraDaBarra(posicao)) return feitas[posicao] = FiguraBotao(daBarra);
  return feitas[posicao] = IconeAdiado([posicao] { return DesenhaFigura(posicao); });
}

QIcon DesenhaFigura(int posicao) {
  const std::string& chave = ChavesFiguras()[static_cast<size_t>(posicao - 1)];
  QPixmap p(13, 13);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  if (chave == "ok") {
    g.setBrush(QColor(0, 170, 0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(2.5, 2.5, 8, 8));
  } else if (posicao == kFiguraCategoria) {
    g.setPen(QColor(0, 60, 160));
    g.setBrush(QColor(120, 170, 240));
    g.drawRect(1, 2, 11, 9);
    g.fillRect(1, 2, 12, 3, QColor(0, 60, 160));
  } else {
    // A coloured tile with the first letter of its caption; help gets a
    // yellow question mark.
    const std::string parte = chave.substr(3);
    const bool ajuda = chave == "___Ajuda - ";
    const uint32_t h = static_cast<uint32_t>(qHash(Q(chave)));
    const QColor fundo = ajuda ? QColor(250, 210, 0) : QColor::fromHsv(static_cast<int>(h % 360), 140, 200);
    g.setPen(Qt::NoPen);
    g.setBrush(fundo);
    g.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    QString letra = ajuda ? "?" : Q(parte).remove('&').trimmed().left(1).toUpper();
    QFont fonte = g.font();
    fonte.setPixelSize(10);
    fonte.setBold(true);
    g.setFont(fonte);
    g.setPen(Qt::black);
    g.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, letra);
  }
  g.end();
  return QIcon(p);
}

}  // namespace

void frmMenus::AtualizaFigura(QAction* a) {
  const QVariant figura = a->property("Figura");
  if (!figura.isValid()) return;
  // The picture stands in the check mark's place: a checked item shows its mark.
  a->setIcon(a->isChecked() ? QIcon() : figura.value<QIcon>());
}

void frmMenus::BitmapMenu() {
  // Nothing the placement reads changed since the last one: every item
  // already shows the picture it would set.
  if (versaoFiguras_ == versaoItens_) return;
  versaoFiguras_ = versaoItens_;
  auto indices = [this](std::string_view nome) {
    if (Item(nome, kSemIndice)) return std::vector<int>{kSemIndice};
    return IndicesDe(nome);
  };
  auto legenda = [this](std::string_view nome, int indice) {
    QAction* a = Item(nome, indice);
    return a ? a->property("Legenda").toString().toStdString() : std::string();
  };
  // A later placement on the same item replaces an earlier one. The menus
  // are built again at every start and after each new item, and then all
  // but a few items keep the picture they show: only a changed one is set,
  // as setting an icon tells every widget that shows the item.
  std::map<QAction*, int> figuras;
  for (const FiguraDoItem& f : FigurasDosItens(indices, legenda)) {
    QAction* a = Item(f.item.nome, f.item.indice);
    if (!a || a->isSeparator()) continue;
    figuras[a] = f.figura;
  }
  for (const auto& [a, figura] : figuras) {
    if (a->property("PosicaoFigura").toInt() == figura) continue;
    a->setProperty("PosicaoFigura", figura);
    a->setProperty("Figura", QVariant::fromValue(Figura(figura)));
    AtualizaFigura(a);
  }
}

void frmMenus::DivideMenusEst() { DivideMenu("mnuAjudaEst"); }
void frmMenus::DivideMenusOsc() { DivideMenu("mnuAjudaOsc"); }
void frmMenus::DivideMenusSS() { DivideMenu("mnuAjudaSS"); }
void frmMenus::DivideMenusRT() { DivideMenu("mnuAjudaRT"); }

void frmMenus::DivideMenus() {
  DivideMenusEst();
  DivideMenusOsc();
  DivideMenusSS();
  DivideMenusRT();
}

// The first item of the help list starts the second column; marking it
// again changes nothing. A menu without the list, or a list without its
// first item, is left as it is.
void frmMenus::DivideMenu(const char* ajuda) {
  QAction* primeiro = Item(ajuda, 0);
  auto* menu = primeiro ? qobject_cast<MenuColunas*>(menuDoItem_[primeiro]) : nullptr;
  if (!menu) return;
  primeiro->setProperty("QuebraColuna", true);
  menu->Refaz();
}

}  // namespace qv
