#pragma once
// A spreadsheet export with the page set-up every export of the program
// shares: top margin 1.0 inch and the others 0.3, fonts 0 to 2 "Arial" 10
// plain, bold, and bold underlined, page footer "Quorvex". The first error
// of the file itself is kept, so a sheet that could not be written whole is
// reported as failed however many cells came after the failure.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/excel_file.h"

namespace qv {

struct PlanilhaPadrao {
  ExcelFile xls;
  int32_t erro = 0;

  void Anota(int32_t e) {
    if (erro == 0 && ExcelFile::ErroDeArquivo(e)) erro = e;
  }
  struct Fonte {
    const char* nome;
    int tamanho;
    int32_t estilo;
  };
  struct Larguras {
    int primeira, ultima, largura;
  };
  // Creates the file with the shared page, the export's own fourth font,
  // column widths and page header, in the order the file format keeps.
  void Inicia(const std::string& caminho, const Fonte& quarta, std::initializer_list<Larguras> larguras,
              const std::string& cabecalho);
  void Celula(int32_t tipo, int32_t fonte, int32_t alinha, int linha, int coluna, const std::string& texto) {
    Anota(xls.WriteValue(tipo, fonte, alinha, 0, linha, coluna, texto));
  }
  // Closes the file: 0 when it was written whole, else the first error.
  int Fecha();
};

}  // namespace qv
