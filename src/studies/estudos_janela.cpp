/*
 * Forwards the study commands of the chart windows to the free functions that carry them out. The
 * class holds only the registry, from which the target-pane dialog, the command windows and the
 * clock are fetched at the moment a call needs them. Menu commands arrive as a ComandoEstudo and
 * are dispatched by ExecutaComando.
 */
#include "studies/estudos_janela.h"

#include "studies/auto_comentario.h"
#include "studies/botoes_paineis.h"
#include "platform/relogio.h"

namespace qv {

// The qv:: prefix is required: inside the class the plain name finds this member first, and the
// call would recurse without end.
void EstudosDaJanela::cboGraf2_Click(JanelaEstudos& j) { qv::cboGraf2_Click(j); }

void EstudosDaJanela::CarregaEstudoMenu(JanelaEstudos& j, const std::string& legenda) {
  CarregaEstudo(j, Alvo(), legenda, {}, 4);
}

void EstudosDaJanela::picFech_Click(JanelaEstudos& j, int painel, bool deitada, int posicao) {
  qv::picFech_Click(j, painel, deitada, posicao);
}

void EstudosDaJanela::picReload_Click(JanelaEstudos& j, int painel) { qv::picReload_Click(j, Alvo(), painel, &Recursos()); }

void EstudosDaJanela::ExecutaComando(JanelaEstudos& j, ComandoEstudo comando, int indice) {
  using C = ComandoEstudo;
  // There is no default, so a ComandoEstudo value without a case does nothing. Services are looked
  // up inside the case that uses them, so a plain toggle such as HiLo needs neither of them. The
  // index goes only to commands whose handler takes one; the others drop it.
  switch (comando) {
    case C::Auto: mnuAuto_Click(j, Recursos()); break;
    case C::BBand: mnuBBand_Click(j); break;
    case C::Canal: mnuCanal_Click(j); break;
    case C::Ciclo: mnuCiclo_Click(j); break;
    case C::Didi: mnuDidi_Click(j, indice); break;
    case C::EnvMM: mnuEnvMM_Click(j, indice); break;
    case C::HiLo: mnuHiLo_Click(j); break;
    case C::MMVol: mnuMMVol_Click(j); break;
    case C::Parabolico: mnuParabolico_Click(j); break;
    case C::MA: mnuMA_Click(j, indice); break;
    case C::ME: mnuME_Click(j, indice); break;
    case C::Estudos: mnuEstudos_Click(j, Recursos(), indice); break;
    case C::Gap: AlternaGap(j); break;
    case C::TopoFundo: mnuTopoFundo_Click(j); break;
    case C::Pivot: mnuPivot_Click(j); break;
    case C::SS: mnuSS_Click(j, Alvo(), indice); break;
    case C::SSFut: mnuSSFut_Click(j, Alvo(), indice); break;
    case C::EstOrig: mnuEstOrig_Click(j.Caixas()); break;
    case C::EscolherEstudos: Recursos().EscolherEstudos(); break;
    case C::Estrategias: mnuEstrategias_Click(j, Recursos(), indice); break;
    case C::StratX: Recursos().EstrategiaConjunto(); break;
    case C::ConfigDMI: mnuCDMI_Click(j, indice); break;
    case C::AlarmeMM: Recursos().AlarmeMM(); break;
  }
}

void EstudosDaJanela::EstPers_Click(JanelaEstudos& j, const std::string& legenda, bool marcado) {
  qv::EstPers_Click(j, Alvo(), Recursos(), legenda, marcado);
}

std::optional<int> EstudosDaJanela::Comparativo(int /*janela*/) { return std::nullopt; }

std::string EstudosDaJanela::AnaliseIA(const SerieBarras& serie, const std::string& simbolo, int janela,
                                       const std::function<bool(const std::string&)>& salvaImagem) {
  return qv::AnaliseIA(registro_.Servico<Relogio>(), serie, simbolo, janela, salvaImagem);
}

}  // namespace qv
