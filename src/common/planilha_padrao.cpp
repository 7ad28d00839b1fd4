#include "common/planilha_padrao.h"

namespace qv {

void PlanilhaPadrao::Inicia(const std::string& caminho, const Fonte& quarta, std::initializer_list<Larguras> larguras,
                            const std::string& cabecalho) {
  Anota(xls.CreateFile(caminho));
  Anota(xls.SetMargin(ExcelFile::MargemSuperior, 1.0));
  Anota(xls.SetMargin(ExcelFile::MargemEsquerda, 0.3));
  Anota(xls.SetMargin(ExcelFile::MargemDireita, 0.3));
  Anota(xls.SetMargin(ExcelFile::MargemInferior, 0.3));
  Anota(xls.SetFont("Arial", 10, 0));
  Anota(xls.SetFont("Arial", 10, ExcelFile::FonteNegrito));
  Anota(xls.SetFont("Arial", 10, ExcelFile::FonteNegrito + ExcelFile::FonteSublinhado));
  Anota(xls.SetFont(quarta.nome, quarta.tamanho, quarta.estilo));
  for (const Larguras& l : larguras) Anota(xls.SetColumnWidth(l.primeira, l.ultima, l.largura));
  Anota(xls.SetHeader(cabecalho));
  Anota(xls.SetFooter("Quorvex"));
}

int PlanilhaPadrao::Fecha() {
  const int32_t e = xls.CloseFile();
  if (erro == 0 && e != 0) erro = e;
  return erro;
}

}  // namespace qv
