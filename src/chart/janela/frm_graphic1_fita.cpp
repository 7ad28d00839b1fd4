// The chart window's share of the ticker tape and the news bar: it places
// what the live links built and forwards the commands to them.
#include "chart/janela/fita_noticias.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/livro_janela.h"

#include <QVBoxLayout>

namespace qv {

void frmGraphic1::CriaFitaNoticias() {
  CriaLivro();
  auto* fabrica = registro_.Extensao<FabricaFitaNoticias>(kFitaNoticias);
  if (!fabrica) return;
  fita_ = fabrica->Cria(*this);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  const int area = layout->indexOf(areaPaineis_);
  // The tape right under the header, the news bar under the chart area.
  layout->insertWidget(area + 1, fita_->News());
  layout->insertWidget(area, fita_->Ti());
  fita_->Inicializa();
}

void frmGraphic1::CriaLivro() {
  if (livro_) return;  // made ahead on the controls
  if (auto* fabrica = registro_.Extensao<FabricaLivroJanela>(kLivroJanela))
    livro_ = fabrica->Cria(*this, fraBook, lblLivroIndisponivel);
}

void frmGraphic1::LigaTimerBook(bool liga) {
  if (livro_) livro_->LigaTimerBook(liga);
}

void frmGraphic1::mnuTicker_Click() {
  if (fita_) fita_->mnuTicker_Click();
}

void frmGraphic1::mnuNoticias_Click() {
  if (fita_) fita_->mnuNoticias_Click();
}

void frmGraphic1::MontaTi(std::string& Retorno) {
  if (fita_) fita_->MontaTi(Retorno);
}

void frmGraphic1::AplicaCoresNoticias(uint32_t fundo, uint32_t texto) {
  if (fita_) fita_->CoresNoticias(fundo, texto);
}

}  // namespace qv
