#include "studies/estudos_janela.h"

#include "studies/botoes_paineis.h"

namespace qv {

void EstudosDaJanela::cboGraf2_Click(JanelaEstudos& j) { qv::cboGraf2_Click(j); }

void EstudosDaJanela::CarregaEstudoMenu(JanelaEstudos& j, const std::string& legenda) {
  CarregaEstudo(j, alvo_, legenda, {}, 4);
}

void EstudosDaJanela::picFech_Click(JanelaEstudos& j, int painel, bool deitada, int posicao) {
  qv::picFech_Click(j, painel, deitada, posicao);
}

void EstudosDaJanela::picReload_Click(JanelaEstudos& j, int painel) { qv::picReload_Click(j, alvo_, painel); }

std::optional<int> EstudosDaJanela::Comparativo(int /*janela*/) { return std::nullopt; }
void EstudosDaJanela::AnaliseAutomatica(ContextoPintura&) {}
void EstudosDaJanela::MarcaTopoFundo(ContextoPintura&) {}
void EstudosDaJanela::DesenhaCanais(ContextoPintura&) {}
void EstudosDaJanela::TracaLinhasTendencia(ContextoPintura&) {}

}  // namespace qv
