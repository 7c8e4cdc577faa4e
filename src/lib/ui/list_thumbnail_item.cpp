#include "list_thumbnail_item.h"

#include "ui_list_thumbnail_item.h"

namespace {

const char* const kBadgeFolder = ":/playback/resource/playback/";

struct Badge {
    int type;
    const char* picture;  // null: no badge
    bool count;           // the group's picture count shows
};

const Badge kBadges[] = {
    {list_thumbnail_item::TYPE_VIDEO, "thumbnail_type_video.png", false},
    {list_thumbnail_item::TYPE_VIDEO_NO_THUMBNAIL, "thumbnail_type_video.png", false},
    {list_thumbnail_item::TYPE_PHOTO, nullptr, false},
    {list_thumbnail_item::TYPE_BURST, "thumbnail_type_burst.png", true},
    {list_thumbnail_item::TYPE_TIMELAPSE, "thumbnail_type_timelapse.png", true},
    {list_thumbnail_item::TYPE_NOT_SUPPORTED, "thumbnail_type_not_support.png", false},
};

}  // namespace

list_thumbnail_item::list_thumbnail_item(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(new Ui::list_thumbnail_item)
{
    ui->setupUi(this);
    for (QWidget* layer : {static_cast<QWidget*>(ui->file_type), static_cast<QWidget*>(ui->group_num),
                           static_cast<QWidget*>(ui->check)})
        layer->setAttribute(Qt::WA_TranslucentBackground);
    // The check frame's picture is a little wider than the cell's picture
    // area: drawn unscaled its right edge would be cut off.
    ui->check->setScaledContents(true);
    reset(pixmap);
}

void list_thumbnail_item::show_picture(const QPixmap& pixmap)
{
    // A label that scales its contents copies and converts each new picture
    // twice before it paints it, even one of its own size: it scales only a
    // picture of another size.
    ui->thumbnail->setScaledContents(pixmap.size() != ui->thumbnail->size());
    // A picture without transparency covers the whole label: what lies
    // beneath it (the screen's background, the list's item) is not painted.
    ui->thumbnail->setAttribute(Qt::WA_OpaquePaintEvent, !pixmap.isNull() && !pixmap.hasAlphaChannel());
    ui->thumbnail->setPixmap(pixmap);
}

void list_thumbnail_item::reset(const QPixmap& pixmap)
{
    show_picture(pixmap);
    ui->file_type->hide();
    ui->group_num->hide();
    ui->check->hide();
}

list_thumbnail_item::~list_thumbnail_item()
{
    delete ui;
}

void list_thumbnail_item::set_thumbnail_image(const QPixmap& pixmap)
{
    show_picture(pixmap.scaled(kPictureWidth, kPictureHeight));
}

void list_thumbnail_item::set_file_type(int type, int count)
{
    for (const Badge& badge : kBadges) {
        if (badge.type != type)
            continue;
        if (badge.picture)
            ui->file_type->setPixmap(QPixmap(QLatin1String(kBadgeFolder) + QLatin1String(badge.picture)));
        ui->file_type->setVisible(badge.picture != nullptr);
        if (badge.count)
            ui->group_num->setText(QString::asprintf("%d", count));
        ui->group_num->setVisible(badge.count);
        return;
    }
}

void list_thumbnail_item::set_check_state(bool checked)
{
    ui->check->setVisible(checked);
}

bool list_thumbnail_item::get_check_state() const
{
    return ui->check->isVisible();
}
