#include "menus/estilo_menus.h"

#include <QStyleOptionMenuItem>

namespace qv {

namespace {

// The separator's option without its caption, or null when it is not one.
bool SemLegenda(const QStyleOption* opcao, QStyleOptionMenuItem& limpo) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opcao);
  if (!item || item->menuItemType != QStyleOptionMenuItem::Separator || item->text.isEmpty()) return false;
  limpo = *item;
  limpo.text.clear();
  return true;
}

}  // namespace

void EstiloMenus::drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                              const QWidget* w) const {
  QStyleOptionMenuItem limpo;
  if (elemento == CE_MenuItem && SemLegenda(opcao, limpo)) {
    QProxyStyle::drawControl(elemento, &limpo, p, w);
    return;
  }
  QProxyStyle::drawControl(elemento, opcao, p, w);
}

QSize EstiloMenus::sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                                    const QWidget* w) const {
  QStyleOptionMenuItem limpo;
  if (tipo == CT_MenuItem && SemLegenda(opcao, limpo)) return QProxyStyle::sizeFromContents(tipo, &limpo, tamanho, w);
  return QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
}

EstiloMenus* EstiloDosMenus() {
  static EstiloMenus* estilo = new EstiloMenus;  // never deleted: the menus use it to the end
  return estilo;
}

}  // namespace qv
