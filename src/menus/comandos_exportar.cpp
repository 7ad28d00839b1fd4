#include "menus/comandos_exportar.h"

#include "chart/carga/valores_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/pintura/estados_partes.h"
#include "chart/janela/servicos_janela.h"
#include "chart/carga/titulo_grafico.h"
#include "common/arquivo_texto.h"
#include "common/salva_jpg.h"
#include "common/shell.h"
#include "menus/captura_grafico.h"
#include "menus/imagem_janela.h"
#include "menus/comandos_manutencao.h"
#include "menus/despacho_menus.h"
#include "menus/exporta_cotacoes.h"
#include "menus/impressao.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace qv {

namespace {

// The capture step runs this long after the command.
constexpr int kEsperaCapturaMs = 500;
// The page-like size a print takes: 15750 by 11340 twips.
constexpr int kLarguraImpressao = 15750 / 15, kAlturaImpressao = 11340 / 15;

constexpr int kItemImprimir = 28;       // File menu: "&Imprimir", print mark
constexpr int kItemAreaTransf = 3;      // Exportar: clipboard mark
constexpr int kItemWeb = 4;             // Exportar: hidden web item's mark

void InformaEm(Dialogos& d, const std::string& texto, const std::string& titulo,
               IconeMsg icone = IconeMsg::Informacao) {
  d.Mensagem(texto, titulo, BotoesMsg::Ok, icone);
}

// What a capture keeps between its preparation and its step.
class Captura : public QObject {
 public:
  explicit Captura(ComandosGrafico& j) : QObject(j.JanelaQt()) {
    setObjectName("capturaGrafico");
    timer.setSingleShot(true);
    timer.setInterval(kEsperaCapturaMs);
    QObject::connect(&timer, &QTimer::timeout, this, [&j] { ExecutaCaptura(j); });
  }

  QTimer timer;
  bool pendente = false;
  bool rtf = false;  // the rich-text document is asked for
  // A print: the picture at the page-like size, on the normal background.
  bool imprimindo = false;
};

// The window's capture, kept with the window once made.
struct CapturaDaJanela {
  QPointer<Captura> captura;
};

Captura* CapturaDe(ComandosGrafico& j) {
  const CapturaDaJanela* c = j.Partes().Procura<CapturaDaJanela>();
  return c ? c->captura.data() : nullptr;
}

Captura& CapturaCriada(ComandosGrafico& j) {
  if (Captura* c = CapturaDe(j)) return *c;
  auto* c = new Captura(j);
  j.Partes().De<CapturaDaJanela>().captura = c;
  return *c;
}

// The capture is taken when the step runs; the window stays as it is on the
// screen meanwhile and while its dialogs are open (the picture is rendered
// into an image of its own).
void Prepara(Captura& c) {
  c.pendente = true;
  c.timer.start();
}

// Clears the marks the command left.
void Restaura(Captura& c) {
  c.pendente = false;
  c.rtf = false;
  c.imprimindo = false;
  DefineMarcado("mnuArquivo", kItemImprimir, false);
  DefineMarcado("mnuExport", kItemAreaTransf, false);
  DefineMarcado("mnuExport", kItemWeb, false);
}

std::string TituloJanela(const ComandosGrafico& j) { return j.Valores().titulo; }

std::string DataUltimaVisivel(const ComandosGrafico& j) {
  const SerieBarras& s = j.Serie();
  const int cf = j.UltimaVisivel();
  return s.Data(cf >= 1 && cf <= s.n() ? cf : s.n());
}

// The picture drawn on a page of the paint device, scaled to fit.
bool DesenhaPagina(QPaintDevice& dispositivo, const QImage& imagem) {
  QPainter p;
  if (!p.begin(&dispositivo)) return false;
  const QRect pagina = p.viewport();
  const QSize tamanho = imagem.size().scaled(pagina.size(), Qt::KeepAspectRatio);
  p.setViewport(pagina.x(), pagina.y(), tamanho.width(), tamanho.height());
  p.setWindow(imagem.rect());
  p.drawImage(0, 0, imagem);
  return p.end();
}

// The PDF made in memory and then written whole, so that its success is
// the write's: the PDF engine says nothing of a file it could not finish
// (a full disk leaves a truncated PDF behind a painter that ended well).
bool GravaPdf(const std::string& destino, const std::string& titulo, const QImage& imagem) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    // The page a PDF printer gives: its size, margins and resolution.
    std::string falha;
    const FuncoesImpressao* impressao = Impressao(falha);
    if (!impressao) return false;
    int resolucao = 0;
    QPageLayout layout;
    impressao->pagina_pdf(&resolucao, &layout);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(resolucao);
    pdf.setPageLayout(layout);
    pdf.setTitle(QString::fromStdString(titulo));
    if (!DesenhaPagina(pdf, imagem)) return false;
  }
  return !bytes.isEmpty() && GravaArquivoBytes(destino, std::string_view(bytes.constData(), bytes.size()));
}

ResultadoImpressao Imprime(ComandosGrafico& j, const QImage& imagem, std::string& pdf) {
  const std::string titulo = TituloSemSufixo(TituloJanela(j));
  std::string falha;
  const FuncoesImpressao* impressao = Impressao(falha);
  if (!impressao) {
    std::fprintf(stderr, "borvel: %s\n", falha.c_str());
    return ResultadoImpressao::Falhou;
  }
  if (!impressao->ha_impressora()) {
    // No printer on this machine: the print goes to a PDF file.
    pdf = j.Servicos().Servico<Dialogos>().SalvaArquivo(
        "Imprimir em PDF", "Documento PDF (*.pdf)|*.pdf", CaminhoPrograma("Arquivos"),
        NomeSugeridoImagem(TituloJanela(j), DataUltimaVisivel(j)) + ".pdf");
    if (pdf.empty()) return ResultadoImpressao::Cancelado;
    return GravaPdf(pdf, titulo, imagem) ? ResultadoImpressao::Feito : ResultadoImpressao::Falhou;
  }
  return impressao->imprime(j.JanelaQt(), titulo.c_str(), &imagem, DesenhaPagina);
}

std::string AgoraComoTexto(const Relogio& relogio) {
  const DataHora a = relogio.Agora();
  char t[96];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d %02d:%02d:%02d", a.dia, a.mes, a.ano, a.hora, a.minuto, a.segundo);
  return t;
}

class CursorEspera {
 public:
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

// The delivery of the picture; the message to show once the window is back
// (empty: none).
struct Entrega {
  std::string texto, titulo;
  IconeMsg icone = IconeMsg::Informacao;
};

Entrega EntregaImagem(ComandosGrafico& j, Captura& c, const QImage& imagem) {
  if (imagem.isNull()) return {};
  if (Marcado("mnuArquivo", kItemImprimir)) {
    std::string pdf;
    switch (Imprime(j, imagem, pdf)) {
      case ResultadoImpressao::Feito:
        return {pdf.empty() ? "Gráfico impresso com sucesso." : "Gráfico impresso com sucesso em:\r\n\r\n" + pdf,
                "Sucesso"};
      case ResultadoImpressao::Cancelado: return {};
      case ResultadoImpressao::Falhou:
        return {"Não foi possível imprimir o gráfico.", "Erro", IconeMsg::Critico};
    }
    return {};
  }
  if (!c.rtf && Marcado("mnuExport", kItemWeb)) {
    const std::string arquivo = ArquivoImagemWeb(PastaPrograma(), j.SimboloCarregado(), AgoraComoTexto(j.Servicos().Servico<Relogio>()));
    if (SalvaJPG(imagem, arquivo, 100) == 0) ExecutaShell(arquivo, "Open", "0", 1);
    return {};
  }
  if (!c.rtf && Marcado("mnuExport", kItemAreaTransf)) {
    // The user chose the clipboard: the picture goes there, nothing is asked.
    QApplication::clipboard()->setImage(imagem);
    return {};
  }
  const std::string filtro = c.rtf ? "Documento do Word (*.rtf)|*.rtf"
                                   : "Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp";
  const std::string arquivo = j.Servicos().Servico<Dialogos>().SalvaArquivo(
      "Salvar Gráfico", filtro, CaminhoPrograma("Arquivos"), NomeSugeridoImagem(TituloJanela(j), DataUltimaVisivel(j)));
  if (arquivo.empty()) return {};
  bool ok = false;
  {
    CursorEspera espera;
    if (c.rtf) ok = GravaDocumentoRtf(imagem, arquivo);
    else if (NomeDeJpeg(arquivo)) ok = SalvaJPG(imagem, arquivo, 100) == 0;
    else ok = GravaBitmap(imagem, arquivo);
  }
  if (!ok) return {"Não foi possível salvar o gráfico em:\r\n\r\n" + arquivo, "Erro", IconeMsg::Critico};
  return {"Gráfico salvo com sucesso em:\r\n\r\n" + arquivo, "Sucesso"};
}

}  // namespace

bool CapturaPendente(ComandosGrafico& j) {
  const Captura* c = CapturaDe(j);
  return c && c->pendente;
}

void ExecutaCaptura(ComandosGrafico& j) {
  Captura* c = CapturaDe(j);
  if (!c || !c->pendente) return;
  c->timer.stop();
  Entrega entrega;
  try {
    const QImage imagem = c->imprimindo ? ImagemDaJanela(j, kLarguraImpressao, kAlturaImpressao, true)
                                        : ImagemDaJanela(j, j.JanelaQt()->width(), j.JanelaQt()->height(), false);
    entrega = EntregaImagem(j, *c, imagem);
  } catch (const std::exception&) {
    entrega = {"Não foi possível concluir a exportação do gráfico.", "Erro", IconeMsg::Critico};
  }
  Restaura(*c);
  if (!entrega.texto.empty()) InformaEm(j.Servicos().Servico<Dialogos>(), entrega.texto, entrega.titulo, entrega.icone);
}

void mnuExportar_Click(ComandosGrafico& j) {
  Captura& c = CapturaCriada(j);
  if (c.pendente) return;  // one capture at a time
  Prepara(c);
}

void mnuImprimir_Click(ComandosGrafico& j) {
  Captura& c = CapturaCriada(j);
  if (c.pendente) return;
  DefineMarcado("mnuArquivo", kItemImprimir, true);
  // Paper is printed on the normal background, at the page-like size: both
  // only in the picture.
  c.imprimindo = true;
  Prepara(c);
}

void mnuWord_Click(ComandosGrafico& j) {
  Captura& c = CapturaCriada(j);
  if (c.pendente) return;
  InformaEm(j.Servicos().Servico<Dialogos>(), "Normalmente os arquivos exportados nesta opção\r\nficam com mais de 1MB de tamanho.",
            "Informação");
  c.rtf = true;
  Prepara(c);
}

void mnuGrafWeb_Click(ComandosGrafico& j) {
  Captura& c = CapturaCriada(j);
  if (c.pendente) return;
  DefineMarcado("mnuExport", kItemWeb, true);
  Prepara(c);
}

void mnuAreaTransf_Click(ComandosGrafico& j) {
  if (CapturaPendente(j)) return;
  DefineMarcado("mnuExport", kItemAreaTransf, true);
  mnuExportar_Click(j);
}

void mnuExport_Click(ComandosGrafico& j, int Index) {
  const std::string c = LegendaCanonica("mnuExport", Index);
  if (c == "&Exportar Cotações para o Excel") mnuExportarXLS_Click(j);
  else if (c == "Exportar &Gráfico como Imagem") mnuExportar_Click(j);
  else if (c == "Exportar Gráfico como documento &Word") mnuWord_Click(j);
  else if (c == "&Copiar Gráfico para a Área de Transferência") mnuAreaTransf_Click(j);
  else if (c == "Enviar Gráfico para a &Internet") mnuGrafWeb_Click(j);
}

void mnuExportarXLS_Click(ComandosGrafico& j) {
  const SerieBarras& serie = j.Serie();
  if (serie.n() < 1) {
    InformaEm(j.Servicos().Servico<Dialogos>(), "Não há cotações carregadas para exportar.", "Exportar Cotações");
    return;
  }
  const std::optional<std::string> resposta = j.Servicos().Servico<Dialogos>().Entrada(
      "A partir de que data deseja exportar as cotações deste ativo?\r\n\r\nA data abaixo é a mais antiga disponível.",
      "Exportar Cotações", serie.Data(1));
  const std::optional<int32_t> inicio = resposta ? DiaInicialDigitado(*resposta) : std::nullopt;
  if (!inicio) {
    InformaEm(j.Servicos().Servico<Dialogos>(), "Valor inválido.\r\nApenas números inteiros devem ser utilizados.",
              "Valor inválido", IconeMsg::Critico);
    return;
  }
  const int barras = BarrasDesde(serie, *inicio);
  if (barras > kMaxBarrasPlanilha) {
    InformaEm(j.Servicos().Servico<Dialogos>(),
              "A partir desta data há " + std::to_string(barras) + " barras, e uma planilha comporta no máximo " +
                  std::to_string(kMaxBarrasPlanilha) + ".\r\nEscolha uma data mais recente.",
              "Exportar Cotações", IconeMsg::Exclamacao);
    return;
  }
  const std::string pasta = CaminhoPrograma("Arquivos\\Planilhas");
  std::error_code e;
  std::filesystem::create_directories(pasta, e);
  const ValoresGrafico& v = j.Valores();
  const std::string arquivo =
      j.Servicos().Servico<Dialogos>().SalvaArquivo("Exportar Cotações", "Planilha do Excel (*.xls)|*.xls", pasta,
                                                    NomeSugeridoCotacoes(v.titulo, serie.Dia(serie.n())));
  if (arquivo.empty()) return;
  const TituloCotacoes t{j.SimboloCarregado(), v.titulo, CodigoPeriodo(v.periodo, v.intervalo),
                         std::string(TextoPeriodo(v.periodo))};
  int32_t erro = 0;
  {
    CursorEspera espera;
    erro = GravaFolhaCotacoes(MontaFolhaCotacoes(serie, t, *inicio), arquivo);
  }
  if (erro != 0) {
    InformaEm(j.Servicos().Servico<Dialogos>(), "Não foi possível gravar a planilha em:\r\n\r\n" + arquivo, "Exportar Cotações",
              IconeMsg::Critico);
    return;
  }
  ExecutaShell(arquivo, "Open", "0", 1);
}

void LigaComandosExportar(const Registro& servicos) {
  LigaJanela1("mnuExport_Click", [&servicos](int Index) {
    mnuExport_Click(*servicos.Servico<GraficosDoProcesso>().Janela(1), Index);
  });
}

}  // namespace qv
