/*
 * Closes a back-test by loading the report window, exporting the spreadsheet on request and then
 * showing the window. A result without signals or without exits ends early with false, and a
 * cancelled or failed export does not stop the window.
 */
#include "strategy/report/relatorio_estrategia.h"

#include <QApplication>
#include <QCursor>

#include "chart/carga/titulo_grafico.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "strategy/report/frm_rel1.h"

namespace qv {

bool MostraRelatorioDoBacktest(frmRel1& janela, const ResultadoBacktest& r, const EntradaBacktest& e,
                               GraficoRelatorio g, const ResumoEstrategia& resumo, const std::string& textoTicker) {
  if (r.semSinais) return false;
  g.D0 = r.D0;
  // The window is loaded before the exits are counted, so it holds this result even when it is not
  // shown.
  janela.Carrega(ValoresDoResultado(r), g);
  if (r.NumSaidas == 0) return false;
  if (e.MeExcel == 1) {
    const std::string caminho = janela.Caixas().SalvaArquivo(
        "Salvar", "Planilha do Excel (*.xls)|*.xls", CaminhoPrograma("Arquivos/Planilhas"),
        NomeSugeridoPlanilha(e.lblTit, SufixoProduto(SessaoAtual().SiteServico)));
    // An empty path means no file was chosen.
    if (!caminho.empty()) {
      QApplication::setOverrideCursor(Qt::BusyCursor);
      const int erro = ExportaPlanilha(caminho, r, e, resumo, textoTicker);
      // Restored before the message or the opening of the file, so neither runs under the busy
      // cursor.
      QApplication::restoreOverrideCursor();
      if (erro == 0)
        ExecutaShell(caminho);
      else
        janela.Caixas().Mensagem("Não foi possível gravar a planilha " + caminho +
                                      ". Verifique se ela está aberta em outro programa.",
                                  "Erro Nº" + std::to_string(erro), BotoesMsg::Ok, IconeMsg::Critico);
    }
  }
  janela.Mostra();
  return true;
}

}  // namespace qv
