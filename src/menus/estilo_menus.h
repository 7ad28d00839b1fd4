#pragma once
// The look of the container's menus: the style of the program, except that
// a separator, whose caption is "-" in the menus' own terms, is drawn as a
// line alone (the style would print its caption beside the line).
#include <QProxyStyle>

namespace qv {

class EstiloMenus : public QProxyStyle {
 public:
  void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                   const QWidget* w = nullptr) const override;
  QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                         const QWidget* w = nullptr) const override;
};

// The one instance the menus share (it lives as long as the process).
EstiloMenus* EstiloDosMenus();

}  // namespace qv
