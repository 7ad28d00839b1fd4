// The abort label of frmTarimba: the question, the request to the run, and
// the label's pressed look.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "progress_tool/frm_tarimba.h"

namespace qv {

namespace {
constexpr std::string_view kFalhaParada = "Não foi possível pedir o fim da tarimbação: a configuração não aceitou o pedido.";
}

bool frmTarimba::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lblAbort_) {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
        lblAbort_MouseDown();
        return true;
      case QEvent::MouseButtonRelease: {
        lblAbort_MouseUp();
        // A click is a release over the label.
        const auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() == Qt::LeftButton && lblAbort_->rect().contains(m->position().toPoint())) lblAbort_Click();
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void frmTarimba::lblAbort_MouseDown() {
  lblAbort_->setFrameShape(QFrame::Box);
  lblAbort_->setFrameShadow(QFrame::Plain);
}

void frmTarimba::lblAbort_MouseUp() {
  lblAbort_->setFrameShape(QFrame::Panel);
  lblAbort_->setFrameShadow(QFrame::Sunken);
}

void frmTarimba::lblAbort_Click() {
  if (!perguntando_) PerguntaAbortar();
}

bool frmTarimba::PerguntaAbortar() {
  // The timer keeps ticking while the question is open: a run that ends
  // meanwhile ends the tool with nothing written.
  perguntando_ = true;
  const RespostaMsg r = dialogos_.Mensagem(kPerguntaAbortar, "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta, 1);
  perguntando_ = false;
  if (r != RespostaMsg::Sim) return false;
  if (!secao_.PedeParada()) {
    // The run would never see the request: the user keeps the window and
    // may try again.
    dialogos_.Mensagem(kFalhaParada, "Tarimbação", BotoesMsg::Ok, IconeMsg::Critico, 1);
    return false;
  }
  Timer1_.stop();
  processo_.Encerra();
  return true;
}

}  // namespace qv
