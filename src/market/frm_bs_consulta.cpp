// The option look-up of the calculator: the service's pages for the
// option's expiry, strike and underlying, the quote page for the last
// prices, the volatility estimated over the option's newest daily rows,
// then the calculation.
#include "market/frm_bs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "common/embaralha.h"
#include "common/sessao.h"
#include "common/trata_erro.h"
#include "data/codifica_url.h"
#include "data/con_db.h"
#include "market/black_scholes.h"
#include "market/consulta_opcao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"
#include "platform/textos.h"

#include <QComboBox>

namespace qv {

namespace {

struct FalhaConsulta {
  std::string descricao;
};

std::string Preco2(int64_t centavos) { return FormataNumero(static_cast<double>(centavos) / 100, 2); }

}  // namespace

std::optional<double> frmBS::Volatilidade() {
  const auto S_ = LeNumero(S(txtPAtivo->text())), K = LeNumero(S(txtPExercicio->text())),
             r = LeNumero(S(txtJuros->text())), dias = LeNumero(S(txtVencimento->text())),
             q = LeNumero(S(txtDividendos->text()));
  if (!S_ || !K || !r || !dias || !q) return std::nullopt;
  return VolatilidadeImplicita(LeNumero(S(txtPMercado->text())),
                               {*S_, *K, 0, *r, *dias / 252, *q, TipoDoTexto(S(cboTipo->currentText()))})
      .valor;
}

// The newest daily close the main database holds for the symbol, when the
// quote reply does not carry its price.
std::string frmBS::PrecoLocal(const std::string& simbolo) {
  const Valor f = ConexaoDB().ConsultaValor(
      "SELECT Fech FROM tblCot WHERE Papel = ? AND length(Data) = 8 AND Fech <> 'V' ORDER BY Data DESC LIMIT 1", {simbolo});
  if (f.EhNulo()) return {};
  const auto centavos = LeInteiro(Desembaralha(f.Texto()));
  return centavos ? Preco2(*centavos) : std::string();
}

void frmBS::cmdOK_Click() {
  if (txtOpcao->text().isEmpty()) return;
  const std::string opcao = S(txtOpcao->text().toUpper());
  txtOpcao->setText(Q(opcao));
  GravaConfig("Quorvex", "Opcao", "Opcao", opcao);
  for (QLineEdit* c : {txtAtivo, txtPAtivo, txtPExercicio, txtPMercado}) c->clear();
  lblAtivo->clear();
  setCursor(Qt::BusyCursor);
  try {
    if (!ConDB(c_.banco, "")) throw FalhaConsulta{"banco de dados principal indisponível"};
    const Sessao& sessao = SessaoAtual();
    if (sessao.ModoTeste == "Teste") {
      FechaDB();
      unsetCursor();
      c_.dialogos.Mensagem("Tela off-line.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
      return;
    }
    auto pagina = [&](const char* caminho) {
      std::optional<std::string> r;
      if (c_.pagina) r = c_.pagina(sessao.SiteServico + caminho + CodificaURL(opcao, true));
      if (!r) throw FalhaConsulta{std::string("sem resposta de ") + caminho};
      return std::string(AparaTodosBrancos(*r));
    };
    BancoDados& db = ConexaoDB();
    const std::string venc = pagina("/cotacoes/venc.asp?opcao=");
    if (!db.Executa("UPDATE tblPapel SET Venc = ? WHERE Papel = ?", {Valor(venc), Valor(opcao)}))
      throw FalhaConsulta{db.UltimoErro()};
    const auto exercicio = LeExercicioServidor(pagina("/cotacoes/exerc.asp?opcao="));
    if (!exercicio) throw FalhaConsulta{"preço de exercício inválido"};
    if (!db.Executa("UPDATE tblPapel SET Exerc = ? WHERE Papel = ?", {Valor(std::to_string(*exercicio)), Valor(opcao)}))
      throw FalhaConsulta{db.UltimoErro()};
    const auto ativo = LeAtivoDaOpcao(pagina("/cotacoes/ativo.asp?opcao="));
    if (!ativo) {
      FechaDB();
      unsetCursor();
      c_.dialogos.Mensagem("A opção informada não existe.", "Opção Inexistente", BotoesMsg::Ok, IconeMsg::Exclamacao);
      txtOpcao->clear();
      txtOpcao->setFocus();
      return;
    }
    txtAtivo->setText(Q(ativo->ativo));
    lblDesc->setText(Q(ativo->descricaoOpcao));
    lblAtivo->setText(Q(ativo->descricaoAtivo));

    const std::string R =
        c_.cotacao ? c_.cotacao(sessao.SiteQM2 + "ind/ticker.asp?Ind=PESSOAL&At=" + CodificaURL(opcao, true) + "@" +
                                CodificaURL(ativo->ativo, true) + "@&C=" + CodificaURL(sessao.Log_CPF, true))
                   : std::string();
    if (const auto p = PrecoNaCotacao(R, ativo->ativo))
      txtPAtivo->setText(Q(Preco2(*p)));
    else
      txtPAtivo->setText(Q(PrecoLocal(ativo->ativo)));
    if (*exercicio >= 1) {
      txtPExercicio->setText(Q(Preco2(*exercicio)));
    } else if (const auto k = ExercicioDaSerie(opcao, LeNumero(S(txtPAtivo->text())).value_or(0))) {
      txtPExercicio->setText(Q(FormataNumero(*k, 2)));
    }
    if (const auto p = PrecoNaCotacao(R, opcao))
      txtPMercado->setText(Q(Preco2(*p)));
    else
      txtPMercado->setText(Q(PrecoLocal(opcao)));

    const Resultado linhas = db.Consulta(
        "SELECT c.Data, p.Venc FROM tblCot c JOIN tblPapel p ON p.Papel = c.Papel "
        "WHERE c.Papel = ? AND length(c.Data) = 8 ORDER BY c.Data DESC LIMIT 5",
        {opcao});
    if (!linhas.ok) throw FalhaConsulta{db.UltimoErro()};
    if (linhas.linhas.empty()) {
      txtVolatilidade->setText(Q(FormataNumero(Volatilidade().value_or(0), 4)));
      cmdCalc_Click();
    } else if (!txtPExercicio->text().isEmpty()) {
      if (chkVenc->isChecked()) {
        chkVenc->setChecked(false);
        chkVenc_Click();
      }
      double soma = 0;
      int achadas = 0;
      for (const Linha& l : linhas.linhas) {
        const std::string data = l["Data"].Texto();
        dataInicial_ = Data{static_cast<int>(LeInteiro(data.substr(0, 4)).value_or(0)),
                            static_cast<int>(LeInteiro(data.substr(4, 2)).value_or(0)),
                            static_cast<int>(LeInteiro(data.substr(6, 2)).value_or(0))};
        ContaDiasUteis(l["Venc"].Texto());
        dataInicial_.reset();
        if (const auto v = Volatilidade()) {
          soma += *v;
          ++achadas;
        }
      }
      txtVolatilidade->setText(Q(FormataNumero(MediaVolatilidades(soma, achadas), 4)));
      ContaDiasUteis(linhas.linhas.front()["Venc"].Texto());
      cmdCalc_Click();
    }
    unsetCursor();
  } catch (const FalhaConsulta& f) {
    dataInicial_.reset();
    FechaDB();
    unsetCursor();
    TrataErro(c_.dialogos, "frmBS", 29, "0", f.descricao);
  }
}

}  // namespace qv
