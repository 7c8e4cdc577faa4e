#include "hero4_shot_list.h"

#include <QListWidget>

hero4_shot_list::hero4_shot_list(camera* cam, QWidget* parent, const char* name, const QString& title,
                                 const char* icon)
    : hero4_option_list(cam, parent, name, title,
                        icon ? QStringLiteral(":/main/images/menu/") + QLatin1String(icon) : QString())
{
    // Rows are as wide as the list: a list longer than the screen scrolls
    // up and down only.
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list titled by its first fill shows no heading before it.
    if (!icon)
        setHeading(QString(), QString());
}

hero4_shot_list::hero4_shot_list(camera* cam, QWidget* parent, const hero4_shot_list_row& row)
    : hero4_shot_list(cam, parent, row.name, row.title ? tr(row.title) : QString(), row.icon)
{
    m_row = &row;
}

hero4_shot_list::~hero4_shot_list() = default;

void hero4_shot_list::push(const cameraInfo& info)
{
    fill(m_row->byRecord ? m_row->byRecord(info, m_class_camera) : m_row->byModel(info.m_cameraModel),
         info.*m_row->reported);
}

void hero4_shot_list::fill(const hero4_shot::options& rows, const QString& reported)
{
    hero4_options shown;
    shown.reserve(rows.size());
    for (const hero4_shot::option& o : rows)
        shown.push_back({o.text, o.value});
    // The frame marks by the row's text: hand it the text of the row the
    // camera's value stands for, and nothing to mark when none does.
    const int marked = hero4_shot::markedRow(rows, reported);
    setOptions(shown, marked >= 0 ? rows[marked].text : QString());
}
