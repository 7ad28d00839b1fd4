#pragma once
// The picture box: a widget that owns its picture (a QImage the size of the
// widget) and draws on it through a CanvasQt. What is drawn persists until
// it is drawn over or cleared (the old AutoRedraw); a repaint of the widget
// only copies the picture to the screen. When the widget is resized the
// picture keeps what fits at its top-left corner and the rest takes the
// background colour; a user scale keeps its values and stretches over the
// new size.
//
// Overlay items (rubber bands, guide lines, the crosshair) are drawn above
// the picture at every repaint and never into it: moving one repaints only
// the pixels it covered and the ones it covers now, from the picture, which
// stays untouched. Their coordinates are in the canvas's scale at the time
// of the repaint.
//
// Mouse events are reported in the canvas's user units with the old
// run time's button and shift codes: button 1 left, 2 right, 4 middle;
// shift 1 Shift, 2 Ctrl, 4 Alt.
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/canvas_qt.h"

namespace qv {

struct ItemSobreposto {
  enum class Tipo {
    Linha,      // from (x1, y1) to (x2, y2)
    Retangulo,  // outline with corners (x1, y1) and (x2, y2)
    Cruz,       // a horizontal and a vertical line across the widget through (x1, y1)
  };
  Tipo tipo = Tipo::Linha;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Cor cor = 0;
  EstiloLinha estilo = EstiloLinha::Solido;
  int largura = 1;
  bool visivel = true;
};

class CaixaDesenho : public QWidget {
  Q_OBJECT

 public:
  explicit CaixaDesenho(QWidget* pai = nullptr);
  ~CaixaDesenho() override;

  // The canvas, its surface the size of the widget (also while the widget
  // is hidden and has had no resize event yet).
  Canvas& Tela() { return TelaQt(); }
  CanvasQt& TelaQt();

  // The picture as drawn so far (ends the canvas's open painter).
  const QImage& Imagem();
  bool SalvaImagem(const std::string& caminho, std::string_view formato, int qualidade = -1) {
    return canvas_.SalvaImagem(caminho, formato, qualidade);
  }

  // Overlay items. Ids are never reused; an unknown id is ignored (false).
  int AdicionaSobreposto(const ItemSobreposto& item);
  bool AlteraSobreposto(int id, const ItemSobreposto& item);
  bool MoveSobreposto(int id, double x1, double y1, double x2, double y2);
  bool MostraSobreposto(int id, bool visivel);
  bool RemoveSobreposto(int id);
  void LimpaSobrepostos();
  const ItemSobreposto* Sobreposto(int id) const;

 signals:
  void BotaoPressionado(int botao, int shift, double x, double y);
  void MouseMovido(int botao, int shift, double x, double y);
  void BotaoSolto(int botao, int shift, double x, double y);
  void DuploClique();
  void Redimensionada();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  struct Entrada {
    int id;
    ItemSobreposto item;
    QRegion pintado;  // the pixels the item covered at its last repaint
  };
  Entrada* Procura(int id);
  void AjustaImagem(const QSize& tamanho);
  void PintaSobreposto(QPainter& p, const ItemSobreposto& item);
  // The pixels an item covers at the canvas's present scale.
  QRegion RegiaoDe(const ItemSobreposto& item) const;
  // Asks for the repaint of what the item covered and what it covers now.
  void Renova(const Entrada& e);

  QImage imagem_;
  CanvasQt canvas_;
  std::vector<Entrada> sobrepostos_;
  int proximoId_ = 1;
};

}  // namespace qv
