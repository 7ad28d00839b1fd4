// Printing through Qt Print Support, built as a module the menus load with
// the first print (menus/impressao.h).
#include "menus/impressao.h"

#include <QImage>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace qv {
namespace {

bool HaImpressora() { return !QPrinterInfo::availablePrinters().isEmpty(); }

void PaginaPdf(int* resolucao, QPageLayout* layout) {
  QPrinter pagina(QPrinter::HighResolution);
  pagina.setOutputFormat(QPrinter::PdfFormat);
  pagina.setPageOrientation(QPageLayout::Landscape);
  *resolucao = pagina.resolution();
  *layout = pagina.pageLayout();
}

ResultadoImpressao Imprime(QWidget* pai, const char* titulo, const QImage* imagem, DesenhoDaPagina desenha) {
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setPageOrientation(QPageLayout::Landscape);
  impressora.setDocName(QString::fromUtf8(titulo));
  QPrintDialog dialogo(&impressora, pai);
  dialogo.setWindowTitle("Imprimir");
  if (dialogo.exec() != QDialog::Accepted) return ResultadoImpressao::Cancelado;
  return desenha(impressora, *imagem) ? ResultadoImpressao::Feito : ResultadoImpressao::Falhou;
}

}  // namespace
}  // namespace qv

extern "C" __attribute__((visibility("default"))) const qv::FuncoesImpressao* quorvex_funcoes_impressao() {
  static const qv::FuncoesImpressao funcoes{qv::HaImpressora, qv::PaginaPdf, qv::Imprime};
  return &funcoes;
}
